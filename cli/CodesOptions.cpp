/*
 * Turns the command-line words into a filled Options or a single line of error, and builds the
 * help text from the same tables. parseArguments looks each option up in optionTable, settles its
 * value from the row's fields and calls the row's apply function, which writes into a shared
 * Parsing. What depends on several options waits until all are read: resolveOrder first makes the
 * bit order, then refusedCombination and refusedForFormat check the whole, since they read the
 * width of that order. An apply function or check answers with nothing when content or with the
 * message to show, and the first message ends the run.
 */
#include "cli/CodesOptions.h"

#include "cli/FontListing.h"
#include "cli/NameRules.h"
#include "cli/Printable.h"

#include <algorithm>

namespace codes {

namespace {

// Written out by hand so that the answer depends on no locale and a char with a negative value is
// simply no match; the functions of <cctype> are undefined for such values.
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Compared whole and case-sensitively by isCIdentifier, so "int" is refused while "Int" and "int_"
// pass. The search is linear, so the order of the words has no effect.
constexpr std::string_view cKeywords[] = {
    "alignas", "alignof", "auto", "bool", "break", "case", "char", "const", "constexpr", "continue",
    "default", "do", "double", "else", "enum", "extern", "false", "float", "for", "goto", "if",
    "inline", "int", "long", "nullptr", "register", "restrict", "return", "short", "signed",
    "sizeof", "static", "static_assert", "struct", "switch", "thread_local", "true", "typedef",
    "typeof", "typeof_unqual", "union", "unsigned", "void", "volatile", "while",
};

// A name may stand in more than one row, as ht16k33 does for 7 and 14 segments, so a row is
// identified by name and segment count together. Orders are written highest bit first: in HABCDEFG
// bit 7 carries H, bit 6 A and bit 0 G. Each order must be one that parseBitOrder accepts for its
// layout, because resolveOrder takes the result without looking for an error.
constexpr Profile profileTable[] = {
    {"tm1637", 7, "HGFEDCBA", "bit 0 = A ... bit 6 = G, bit 7 = point"},
    {"ht16k33", 7, "HGFEDCBA", ""},
    {"max7219", 7, "HABCDEFG", "no-decode mode"},
    {"kernel", 14, "M,L,K,J,I,H,G2,G1,F,E,D,C,B,A",
     "bit 0 = A ... bit 13 = M, the point never set\n(linux/map_to_14segment.h)"},
    {"ht16k33", 14, "DP,M,L,K,J,I,H,G2,G1,F,E,D,C,B,A",
     "the kernel's bits 0 to 13, the point at bit 14,\nas HT16K33 backpack libraries write them"},
};

// The command line as it is read: the options so far and what is settled
// only once all are read.
struct Parsing {
    Options options;
    // The last --order or --profile, the one in force.
    std::optional<std::string> orderText;
    // Holds a value only while orderText is empty, and the other way round: applyOrder and
    // applyProfile each clear the other's field.
    std::optional<std::string> profileName;
    // Tells a given --digits from an absent one, so that refusedCombination can refuse --digits
    // without --frames as well as --frames without --digits.
    bool digitsGiven = false;
};

using Apply = std::optional<std::string> (*)(Parsing&, const std::string& value);

// The fields value and defaultValue decide how parseArguments reads the option: an empty value
// makes it a plain flag that refuses "=...", a value without a default must be supplied, and a
// value with a default may be left out.
struct OptionRow {
    std::string_view name;
    std::string_view shortName;
    // What the value is called in --help; empty for an option without one.
    std::string_view value;
    // For --help, lines parted by "\n".
    std::string_view help;
    // Gets an empty string for an option that takes no value. Returns nothing on success, or the
    // complete message for the user.
    Apply apply;
    // More lines for --help, made from another table.
    std::string (*moreHelp)() = nullptr;
    // With a default the value may be left out: the next argument is the
    // value only when it starts with a digit.
    std::string_view defaultValue = {};
};

// The flag is a template argument, so each one gives a function of its own that fits the plain
// pointer type Apply, which could not carry a captured member. It can only switch a flag on, so
// repeating the option changes nothing.
template <bool Options::*flag>
std::optional<std::string> set(Parsing& p, const std::string&)
{
    p.options.*flag = true;
    return std::nullopt;
}

std::string formatsHelp()
{
    std::string text;
    for (const FormatRow& format : formats()) {
        std::string help(format.help);
        // Indents the later lines of a format's help by two under its name. Searching on from at +
        // 1 steps past the line break just handled; optionsHelp adds its own column to every line
        // afterwards.
        for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
            help.insert(at + 1, "  ");
        text += std::string(format.name) + ": " + help + ";\n";
    }
    return text;
}

std::string profilesHelp()
{
    std::string text;
    for (const Profile& profile : profileTable) {
        std::string name(profile.name);
        // Cuts as well as pads, so a profile name must stay under 9 characters to be shown whole
        // with a space after it. Two leading spaces and these 9 make 11, the indent used below to
        // set the notes under the order.
        name.resize(9, ' ');
        text += "  " + name + std::string(profile.order);
        if (profile.segments != segmentLayouts().front().count)
            text += "\n" + std::string(11, ' ') + "(for --segments " + std::to_string(profile.segments) + ")";
        std::string note(profile.note);
        // Position 0 stands for the start of the note, which needs the indent without a line break
        // before it; later rounds insert after each line break. For "a\nb" the first round puts 11
        // spaces in front, the next finds the break at 12 and inserts at 13. An empty note is
        // skipped, or it would become a line of spaces.
        for (std::size_t at = 0; at != std::string::npos && !note.empty(); at = note.find('\n', at + 1))
            note.insert(at == 0 ? 0 : at + 1, std::string(11, ' '));
        if (!note.empty())
            text += "\n" + note;
        text += '\n';
    }
    return text;
}

std::string layoutsHelp()
{
    std::string text = "the indicator: " + layoutCounts(" (default)") + " segments and a point;\n"
                       "its built-in table, its segment names and its bit order\n"
                       "by default, the point last:\n";
    for (const SegmentLayout& layout : segmentLayouts()) {
        text += std::to_string(layout.count) + " segments, bit 0 first:\n  ";
        for (std::size_t i = 0; i < layout.names.size(); ++i)
            text += std::string(i ? " " : "") + std::string(layout.names[i]);
        text += "\n";
        // The parts are joined as they stand, so any line breaks in the drawing have to be in the
        // parts themselves.
        for (const std::string_view part : layout.drawing)
            text += part;
    }
    return text;
}

std::optional<std::string> applySegments(Parsing& p, const std::string& value)
{
    // Compares texts rather than numbers, so only the plain decimal form matches: "7" is taken,
    // "07" and "+7" are not.
    for (const SegmentLayout& layout : segmentLayouts())
        if (value == std::to_string(layout.count)) {
            p.options.segments = layout.count;
            return std::nullopt;
        }
    return "unknown segment count '" + printable(value) + "' (expected " + layoutCounts("") + ")";
}

std::optional<std::string> applyFormat(Parsing& p, const std::string& value)
{
    const FormatRow* format = findFormat(value);
    if (!format) {
        std::string known;
        // Puts " or " before the last name and ", " before those between: three formats a, b, c
        // read "a, b or c", and two read "a or b".
        for (std::size_t i = 0; i < formats().size(); ++i)
            known += (i == 0 ? "" : i + 1 == formats().size() ? " or " : ", ") + std::string(formats()[i].name);
        return "unknown format '" + printable(value) + "' (expected " + known + ")";
    }
    // Only a pointer to the row is kept, so the row must outlive the Options.
    p.options.format = format;
    return std::nullopt;
}

// Writes the same field as applyFormat, so of --show and --format the later one on the command
// line wins.
std::optional<std::string> applyShow(Parsing& p, const std::string&)
{
    p.options.format = findFormat("show");
    return std::nullopt;
}

// Stored unchecked, because what counts as a valid name depends on the format's language and
// --format may still follow. refusedForFormat checks it at the end.
std::optional<std::string> applyName(Parsing& p, const std::string& value)
{
    p.options.name = value;
    return std::nullopt;
}

// FIRST-LAST, two character codes from 0 to 255, the first not above the
// last.
std::optional<std::string> applyFont(Parsing& p, const std::string& value)
{
    // Gives -1 for anything but one to three ASCII digits. The limit of three also keeps std::stoi
    // within its range, so it cannot throw here; leading zeros are accepted, "007" being 7.
    const auto code = [](std::string_view digits) {
        return !digits.empty() && digits.size() <= 3 && std::all_of(digits.begin(), digits.end(), isAsciiDigit)
            ? std::stoi(std::string(digits))
            : -1;
    };
    // Splits at the first dash. "32-126" gives 32 and 126; "-5" has nothing before the dash and
    // "1-2-3" leaves "2-3" after it, so one side becomes -1 and the range is refused.
    const std::size_t dash = value.find('-');
    const std::string_view text(value);
    const int first = dash == std::string::npos ? -1 : code(text.substr(0, dash));
    const int last = dash == std::string::npos ? -1 : code(text.substr(dash + 1));
    if (first < 0 || last < 0 || first > 255 || last > 255)
        return "--font '" + printable(value) + "' is not a range FIRST-LAST of character codes 0 to 255";
    // Equal ends pass: "65-65" is a range of one code.
    if (first > last)
        return "--font '" + printable(value) + "' is reversed: its first code is above its last";
    p.options.font = Options::Range{first, last};
    return std::nullopt;
}

std::optional<std::string> applyRotate(Parsing& p, const std::string& value)
{
    if (value != "180")
        return "--rotate '" + printable(value) + "' is not 180 (half a turn, the only one a digit allows)";
    p.options.rotate = true;
    return std::nullopt;
}

// Only the text is kept, since reading it needs the layout and a later --segments may change that.
// Clearing the profile name makes the last of the two options win.
std::optional<std::string> applyOrder(Parsing& p, const std::string& value)
{
    p.orderText = value;
    p.profileName.reset();
    return std::nullopt;
}

std::optional<std::string> applyProfile(Parsing& p, const std::string& value)
{
    p.profileName = value;
    p.orderText.reset();
    return std::nullopt;
}

std::optional<std::string> applyDigits(Parsing& p, const std::string& value)
{
    // At most six digits are let through to std::stoul, so it cannot overflow. Bad input becomes 0
    // and falls under the same range check: "4096" passes, while "4097", "0", "12x" and the seven
    // digits of "1000000" all get the one message.
    const bool allDigits = !value.empty() && value.size() <= 6 && std::all_of(value.begin(), value.end(), isAsciiDigit);
    const std::size_t count = allDigits ? std::stoul(value) : 0;
    if (count < 1 || count > maxDigits)
        return "--digits '" + printable(value) + "' is not a count from 1 to " + std::to_string(maxDigits);
    p.options.frameShape.digits = count;
    p.digitsGiven = true;
    return std::nullopt;
}

// Not always the final value: with --frames, parseArguments toggles it once more when
// reversesDigits holds for the options. Two reversals then cancel out, and the frame reads front
// to back.
std::optional<std::string> applyReverseDigits(Parsing& p, const std::string&)
{
    p.options.frameShape.reverseDigits = true;
    return std::nullopt;
}

std::optional<std::string> applyTranspose(Parsing& p, const std::string&)
{
    p.options.frameShape.transpose = true;
    return std::nullopt;
}

std::optional<std::string> applyTable(Parsing& p, const std::string& value)
{
    // An empty name can arrive through "--table=". The file is not opened while the arguments are
    // read, only its name is stored.
    if (value.empty())
        return "--table needs a file name";
    p.options.tableFile = value;
    return std::nullopt;
}

std::optional<std::string> applyEncoding(Parsing& p, const std::string& value)
{
    if (value == "utf-8" || value == "utf8")
        p.options.encoding = InputEncoding::Utf8;
    else if (value == "cp1251" || value == "windows-1251")
        p.options.encoding = InputEncoding::Cp1251;
    else
        return "unknown encoding '" + printable(value) + "' (expected utf-8 or cp1251)";
    return std::nullopt;
}

// Rows appear in the help in this order. Fields left off the end take the defaults of OptionRow,
// which is why --font has to spell out nullptr for moreHelp to reach its default value. Where
// moreHelp follows a help text, that text ends in a line break so that the made lines start on
// their own.
const OptionRow optionTable[] = {
    {"--segments", "", "N", "", applySegments, layoutsHelp},
    {"--anode", "", "", "codes for common-anode indicators (every segment\ninverted)", set<&Options::anode>},
    {"--format", "", "FORMAT",
     "how the codes are written:\n", applyFormat, formatsHelp},
    {"--skip-unknown", "", "",
     "except in code, characters without a row are reported\n"
     "on standard error with their line and column and left\n"
     "out, and the exit status is 1; with this option it is 0",
     set<&Options::skipUnknown>},
    {"--show", "", "", "the same as --format show", applyShow},
    {"--name", "", "NAME",
     "the name of the array, module or label (default\nsegments): an identifier of the format's language",
     applyName},
    {"--font", "", "[RANGE]",
     "instead of a text, the table in force as one code per\n"
     "character code over RANGE, FIRST-LAST from 0 to 255\n"
     "(default 32-126; e.g. 192-255 for the Russian letters),\n"
     "no segment lit for a code without a row",
     applyFont, nullptr, "32-126"},
    {"--rotate", "", "180",
     "for a display mounted upside down: every segment moved\n"
     "to where it lies on the turned digit, the digits in\n"
     "reverse order; the point keeps its bit (the turned\n"
     "digit has no point where it would land)",
     applyRotate},
    {"--mirror", "", "",
     "the same for a display seen in a mirror, left to right\n(a head-up display); the point keeps its bit",
     set<&Options::mirror>},
    {"--blank-zeros", "", "",
     "rom-decimal: leading zeros blank and the minus sign\n"
     "just left of the first digit (without it zeros show\n"
     "and the minus sign takes the sign digit)",
     set<&Options::blankZeros>},
    {"--order", "", "ORDER",
     "which segment each bit carries, highest bit first, as\n"
     "segment names separated by commas, \"-\" for a bit that\n"
     "carries nothing (every segment but the point once), or\n"
     "for 7 segments as eight distinct letters A to H (default\n"
     "HGFEDCBA); e.g. HABCDEFG, or for 14 segments\n"
     "-,DP,M,L,K,J,I,H,G2,G1,F,E,D,C,B,A.\n"
     "Applied after the table and the polarity; the codes are\n"
     "8, 16 or 32 bits wide, as the order needs",
     applyOrder},
    {"--profile", "", "NAME", "the bit order of a driver chip; --order after it\noverrides it:\n", applyProfile,
     profilesHelp},
    {"--merge-dots", "", "",
     "a \".\" or \",\" after a character with a code lights that\n"
     "code's point (segment H, or DP) instead of taking a\n"
     "code of its own: \"3.14\" gives three codes",
     set<&Options::mergeDots>},
    {"--merge-colons", "", "",
     "the same for \":\" (a clock's colon wired to the point of\nthe digit before it): \"12:34\" gives four codes",
     set<&Options::mergeColons>},
    {"--frames", "", "",
     "each input line is one frame of --digits codes: a\n"
     "shorter line is filled with blank codes, a longer one\n"
     "is cut (reported, exit status 1); characters without a\n"
     "row are left out in every format. One line per frame;\n"
     "in c a two-dimensional array NAME[][N]",
     set<&Options::frames>},
    {"--digits", "", "N", "the digits of a frame, 1 to 4096 (with --frames)", applyDigits},
    {"--reverse-digits", "", "",
     "each frame back to front, for modules whose first\ndigit is on the right (with --frames)", applyReverseDigits},
    {"--transpose", "", "",
     "for grids where the chip scans segments, not digits\n"
     "(common anode on a MAX7219, say): each group of up to\n"
     "eight digits becomes eight bytes, one per segment in\n"
     "the bit order (A first by default), bit d set when\n"
     "digit d of the group lights it (with --frames; not\n"
     "with --anode)",
     applyTranspose},
    {"--table", "", "FILE",
     "a table in the window's format (\"find~$XX,;\" rows, one\n"
     "to a line, \"\\ \\\" for a space) instead of the built-in\n"
     "one, read as UTF-8; --anode inverts its codes. For 14\n"
     "and 16 segments \"find~$XXXX,;\" (or eight digits), bits\n"
     "in the order of --segments",
     applyTable},
    {"--table-cp1251", "", "", "read the table file as Windows-1251", set<&Options::tableCp1251>},
    {"--encoding", "", "ENC",
     "standard input is utf-8 (default) or cp1251\n(Windows-1251); the output is UTF-8 either way; not with\nTEXT",
     applyEncoding},
    {"--help", "-h", "", "this text", set<&Options::help>},
    {"--version", "", "", "the version", set<&Options::version>},
};

// Matches whole names only: "--seg" is not short for "--segments", and "-hx" is not "-h". A row
// without a short name cannot be matched by an empty one.
const OptionRow* findOption(std::string_view name)
{
    for (const OptionRow& row : optionTable)
        if (row.name == name || (!row.shortName.empty() && row.shortName == name))
            return &row;
    return nullptr;
}

// The bit order the order text or the profile name gives for the segments.
std::optional<std::string> resolveOrder(Parsing& p)
{
    // The layout is that of the final segment count, so this must run after the last argument has
    // been read. On success the order is set in every branch, and the later checks may rely on its
    // width.
    Options& options = p.options;
    const SegmentLayout& layout = options.layout();
    if (p.profileName) {
        const auto fits = [&](const Profile& profile) {
            return profile.name == *p.profileName && profile.segments == options.segments;
        };
        const auto profile = std::find_if(std::begin(profileTable), std::end(profileTable), fits);
        if (profile == std::end(profileTable)) {
            // Looks again by name alone to give a more useful message: "kernel" with --segments 7
            // is reported as being for 14 segments, not as unknown. With several rows of the name,
            // the message gives the count of the first.
            const auto other = std::find_if(std::begin(profileTable), std::end(profileTable),
                                            [&](const Profile& q) { return q.name == *p.profileName; });
            if (other != std::end(profileTable))
                return "profile '" + printable(*p.profileName) + "' is for " + std::to_string(other->segments)
                       + " segments, not " + std::to_string(options.segments);
            std::string known;
            for (const Profile& q : profileTable)
                if (q.segments == options.segments)
                    known += (known.empty() ? "" : ", ") + std::string(q.name);
            return "unknown profile '" + printable(*p.profileName) + "' (expected " + known + ")";
        }
        // std::get would throw here if the table's order did not parse, so a new row in
        // profileTable has to be valid for the layout of its segment count.
        options.order = std::get<BitOrder>(parseBitOrder(layout, profile->order));
    } else if (p.orderText) {
        const auto order = parseBitOrder(layout, *p.orderText);
        if (const auto* error = std::get_if<std::string>(&order)) {
            // Text without a comma is taken as an attempt at the letters form, where the layout
            // has one, and is answered with the description of that form. Otherwise the parser's
            // own message is passed on.
            if (!layout.lettersOrder.empty() && p.orderText->find(',') == std::string::npos)
                return "--order '" + printable(*p.orderText) + "' is not " + std::string(layout.lettersOrder);
            return "--order '" + printable(*p.orderText) + "': " + printable(*error);
        }
        options.order = std::get<BitOrder>(order);
    } else {
        options.order = BitOrder::natural(layout);
    }
    return std::nullopt;
}

// What the format in force cannot do with the other options.
std::optional<std::string> refusedForFormat(const Parsing& p)
{
    const Options& options = p.options;
    const FormatRow& format = *options.format;
    const std::string formatName = "--format " + std::string(format.name);
    // Checked whether or not --name was given, so the default name has to suit the format's
    // language too.
    if (!acceptsName(format.nameLanguage, options.name))
        return "--name '" + printable(options.name) + "' is not " + std::string(identifierKind(format.nameLanguage))
            + (format.nameLanguage == NameLanguage::C ? "" : " (for " + formatName + ")");
    // Needs the order made by resolveOrder. The 14-segment ht16k33 order, for example, has its
    // point at bit 14 and so needs 16-bit codes, which a format whose widest code is 8 bits
    // refuses.
    if (options.order.width() > format.widestCode)
        return formatName + " holds codes of " + std::to_string(format.widestCode) + " bits, and the order in force makes "
            + std::to_string(options.order.width()) + "-bit ones";
    if (options.font && !options.words.empty())
        return "--font writes the table and takes no TEXT";
    // When several of these reasons hold at once, --frames is the one named.
    if (options.font && (options.frames || format.image || format.decimalDisplay))
        return "--font takes no " + (options.frames ? std::string("--frames") : formatName);
    if (options.font && (options.mergeDots || options.mergeColons))
        return "--font takes no --merge-dots or --merge-colons (it writes one code per character)";
    if (options.font && options.encoding != InputEncoding::Utf8)
        return "--font reads no text and takes no --encoding";
    if (format.listing && options.frames)
        return formatName + " takes no --frames";
    if (format.decimalDisplay && !options.words.empty())
        return formatName + " takes no TEXT (it writes every value's digits)";
    if (options.blankZeros && !format.decimalDisplay)
        return "--blank-zeros is for --format rom-decimal";
    if (format.image && (options.rotate || options.mirror))
        return formatName + " takes no --rotate or --mirror (the kernel's drivers have their own)";
    return std::nullopt;
}

// Options that make no sense together, or without another.
std::optional<std::string> refusedCombination(const Parsing& p)
{
    const Options& options = p.options;
    if (options.tableCp1251 && !options.tableFile)
        return "--table-cp1251 needs --table FILE";
    // Image formats are left out here because the check for them further down refuses TEXT with a
    // message of its own.
    if (options.encoding != InputEncoding::Utf8 && !options.words.empty() && !options.format->image)
        return "--encoding is for standard input and takes no TEXT (words on the command line are UTF-8)";
    if (!options.frames) {
        // Deduction turns names of different lengths into the same const char*, so the three pairs
        // have one type, as the loop over a braced list requires. The first option given, in this
        // order, is the one named.
        for (const auto& [given, name] :
             {std::pair{p.digitsGiven, "--digits"}, std::pair{options.frameShape.reverseDigits, "--reverse-digits"},
              std::pair{options.frameShape.transpose, "--transpose"}})
            if (given)
                return std::string(name) + " needs --frames";
    } else if (!p.digitsGiven) {
        return "--frames needs --digits N";
    }
    if (options.frameShape.transpose && options.format->draws)
        return "--format " + std::string(options.format->name) + " draws codes and takes no --transpose";
    // A transposed group is eight bytes, one for each bit of the code, so wider codes do not fit.
    // This rules out the 14-segment profiles, whose orders fill at least 14 bits.
    if (options.frameShape.transpose && options.order.width() != 8)
        return "--transpose is for 8-bit codes, and the order in force makes "
               + std::to_string(options.order.width()) + "-bit ones";
    if (options.frameShape.transpose && options.anode)
        return "--transpose sets a bit for each lit segment and takes no --anode "
               "(a common-anode grid needs only the transpose)";
    if (options.format->image && options.format->imageSegments != options.segments)
        return "--format " + std::string(options.format->name) + " is for "
               + std::to_string(options.format->imageSegments) + " segments (--segments "
               + std::to_string(options.format->imageSegments) + ")";
    if (options.format->image) {
        // The first case that holds is the one reported; nullptr means that none does. --font is
        // not among them, as refusedForFormat refuses it for image formats.
        const char* refused = !options.words.empty()                            ? "TEXT (it reads no text)"
                              : options.frames                                  ? "--frames"
                              : p.orderText || p.profileName                    ? "--order or --profile (its bit order is the kernel's)"
                              : options.mergeDots                               ? "--merge-dots"
                              : options.mergeColons                             ? "--merge-colons"
                              : options.encoding != InputEncoding::Utf8         ? "--encoding (it reads no text)"
                                                                                : nullptr;
        if (refused)
            return "--format " + std::string(options.format->name) + " takes no " + refused;
    }
    // Comes last so that the more particular messages win: an image format given --order hears
    // that it takes none, not that the codes are too wide.
    if (const auto error = refusedForFormat(p))
        return error;
    return std::nullopt;
}

} // namespace

// The span views an array that lives as long as the program, so callers may keep it.
std::span<const Profile> profiles() { return profileTable; }

bool isCIdentifier(std::string_view name)
{
    // The test for emptiness has to come first, since reading name[0] of an empty view is
    // undefined.
    if (name.empty() || !(isAsciiLetter(name[0]) || name[0] == '_'))
        return false;
    if (!std::all_of(name.begin(), name.end(), [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_'; }))
        return false;
    return std::find(std::begin(cKeywords), std::end(cKeywords), name) == std::end(cKeywords);
}

std::variant<Options, UsageError> parseArguments(const std::vector<std::string>& arguments)
{
    Parsing p;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty argument and a lone "-" are text, and so is everything after "--", even
        // "--help". Text that starts with a dash, such as "-5", would be looked up as an option
        // and needs "--" before it.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            p.options.words.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the first "=" separates, so the value may contain more of them. Without one, equals
        // is npos and substr takes the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const OptionRow* option = findOption(name);
        if (!option)
            return UsageError{"unknown option '" + printable(argument) + "' (try --help)"};
        std::string value;
        if (option->value.empty()) {
            if (equals != std::string::npos)
                return UsageError{"option " + printable(name) + " takes no value"};
        } else if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (!option->defaultValue.empty()) {
            // "--font 192-255" takes the range, while "--font abc" uses the default and leaves
            // "abc" to be read as text. Only the first character is looked at: "--font 3.14" takes
            // "3.14" as the value, and applyFont then refuses it.
            const bool next = i + 1 < arguments.size() && !arguments[i + 1].empty() && isAsciiDigit(arguments[i + 1][0]);
            value = next ? arguments[++i] : std::string(option->defaultValue);
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it starts with. An order such as "-,DP,M,..."
            // depends on this, but it also means that "--name --show" makes "--show" the name.
            value = arguments[++i];
        } else {
            return UsageError{"option " + printable(name) + " needs a value"};
        }
        if (const auto error = option->apply(p, value))
            return UsageError{*error};
    }
    // Has to come before refusedCombination, which compares the width of the finished order with
    // what the format and --transpose can hold.
    if (const auto error = resolveOrder(p))
        return UsageError{*error};
    if (const auto error = refusedCombination(p))
        return UsageError{*error};
    // A turned or mirrored frame reads back to front.
    if (p.options.frames && reversesDigits(p.options))
        p.options.frameShape.reverseDigits = !p.options.frameShape.reverseDigits;
    return p.options;
}

std::string optionsHelp()
{
    // Each option's names, then its help from this column on.
    constexpr std::size_t column = 21;
    std::string text;
    for (const OptionRow& row : optionTable) {
        std::string names = "  ";
        if (!row.shortName.empty())
            names += std::string(row.shortName) + ", ";
        names += std::string(row.name);
        if (!row.value.empty())
            names += " " + std::string(row.value);
        names += ' ';
        // The trailing space is already counted, so names and value of up to 17 characters share a
        // line with their help: "  --segments N " is 15 long and is padded to 21. Longer ones get
        // a line of their own, with the help starting at the column below.
        if (names.size() < column)
            names.resize(column, ' ');
        else
            names += "\n" + std::string(column, ' ');
        std::string help(row.help);
        if (row.moreHelp)
            help += row.moreHelp();
        // The made help texts end in a line break. Left in place, it would be followed by the
        // indent below and show as a line of nothing but spaces.
        while (!help.empty() && help.back() == '\n')
            help.pop_back();
        for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
            help.insert(at + 1, std::string(column, ' '));
        text += names + help + "\n";
    }
    // "--" has no row in the table, as parseArguments handles it itself. The four characters
    // written first are taken off the column, so the text lines up with the rest.
    text += "  --" + std::string(column - 4, ' ') + "everything after it is TEXT\n";
    return text;
}

} // namespace codes
