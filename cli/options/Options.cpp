/*
 * Turns the argument list into Options, and builds the help and the option descriptions from the
 * same table of rows. parseArguments finds the row for each option and calls its update, which
 * checks the value and stores it in a Parsing. What depends on other options waits until the loop
 * ends: the bit order first, then the glyph edits, then the conflict check, and last the reversal
 * of frames. Errors travel back as the end of a sentence, which aboutValue joins to the option and
 * its value.
 */
#include "cli/options/Options.h"

#include "cli/io/HelpText.h"
#include "cli/options/ModuleOptions.h"
#include "cli/options/OptionConflicts.h"
#include "cli/io/Printable.h"
#include "cli/segments/Profiles.h"
#include "runtime/Cp1251.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <stdexcept>

namespace codes {

namespace {

// Compares with the ASCII range directly, so the result does not depend on the locale and bytes
// above 127 are simply no digits.
bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The command line as it is read: the options so far and what is settled
// only once all are read.
struct Parsing : CommandLine {
    // The last --order or --profile, the one in force.
    std::optional<std::string> orderText;
    // At most one of orderText and profileName is set, since applying either option clears the
    // other. Both empty means the layout's natural order.
    std::optional<std::string> profileName;
};

// Sets what the option says; or what is wrong with the value, to follow
// "--option 'VALUE'" (after a space, or straight after when it begins with
// a colon).
using Update = std::optional<std::string> (*)(Parsing&, const std::string& value);

// The help groups the options by what they are about, in this order.
enum class Category { Input, Segments, Output, Frames, Program };

// One row drives parsing, both help texts and the descriptions. An empty value marks an option
// that takes none, and an empty help falls back to doc. moreHelp and choices may be null, but
// update is called without a test and must be given.
struct OptionRow {
    std::string_view name;
    // What the option sets in plain words, as a page's control is labelled:
    // a few words, no option name.
    std::string_view label;
    Category category;
    // What the value is called in help; empty for an option without one.
    std::string_view value;
    // For -h: one line.
    std::string_view doc;
    // For --help: one paragraph, wrapped to the width; when empty, doc.
    std::string_view help;
    // Called once for each time the option occurs. Most updates overwrite, so the last value wins;
    // applyGlyph appends instead.
    Update update;
    // More lines for --help, made from another table.
    std::string (*moreHelp)() = nullptr;
    // With a default the value may be left out: the next argument is the
    // value only when it starts with a digit.
    std::string_view defaultValue = {};
    // For a value that is one of a fixed set: the set, made from the table
    // that update reads it from.
    std::vector<OptionChoice> (*choices)() = nullptr;
};

// The flag is a template argument, so each instance is an ordinary function that fits Update and a
// new on/off option needs no function of its own.
template <bool Options::*flag>
std::optional<std::string> set(Parsing& p, const std::string&)
{
    p.options.*flag = true;
    return std::nullopt;
}

// An option read by a function of its own file, into the options.
template <std::optional<std::string> (*read)(Options&, const std::string&)>
std::optional<std::string> into(Parsing& p, const std::string& value)
{
    return read(p.options, value);
}

// Where an option's help starts in --help.
constexpr std::size_t optionColumn = 21;

// Set under --profile, from the option column on.
std::string profilesHelp()
{
    // The names' column is counted from where the option's text begins. The width is reduced by
    // optionColumn because optionsHelp indents the whole block by that much afterwards.
    constexpr std::size_t column = 11;
    std::string text;
    for (const Profile& profile : profiles()) {
        std::string entry(profile.order);
        // The first layout is the default, so only profiles for another segment count say which
        // --segments they need.
        if (profile.segments != segmentLayouts().front().count)
            entry += "\n(for --segments " + std::to_string(profile.segments) + ")";
        if (!profile.note.empty())
            entry += "\n" + std::string(profile.note);
        text += helpEntry(profile.name, entry, column, helpWidth - optionColumn);
    }
    return text;
}

std::string layoutsHelp()
{
    // Set under --segments, from the option column on; the first line
    // wrapped as the option's help is.
    std::string text = wrapped("counts: " + layoutCounts(" (default)"), 0, 0, helpWidth - optionColumn) + '\n';
    // Each layout lists its names from bit 0 upwards, the reverse of what --order takes, and then
    // its drawing, whose parts are joined as they are and so must bring their own line breaks.
    for (const SegmentLayout& layout : segmentLayouts()) {
        text += std::to_string(layout.count) + " segments, bit 0 first:\n  ";
        for (std::size_t i = 0; i < layout.names.size(); ++i)
            text += std::string(i ? " " : "") + std::string(layout.names[i]);
        text += "\n";
        for (const std::string_view part : layout.drawing)
            text += part;
    }
    return text;
}

// The words as a sentence lists them: "a, b or c".
std::string listedWithOr(const std::vector<std::string_view>& words)
{
    std::string text;
    // The last word is tested by i + 1, after the first has been dealt with: two words give "a or
    // b" without a comma, and one word stands alone.
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
    return text;
}

// Compares the value as text with each count, so no number has to be parsed and "07" is refused.
// segmentsGiven tells a count that was asked for from the same count left in force by default.
std::optional<std::string> applySegments(Parsing& p, const std::string& value)
{
    for (const SegmentLayout& layout : segmentLayouts())
        if (value == std::to_string(layout.count)) {
            p.options.segments = layout.count;
            p.options.segmentsGiven = true;
            return std::nullopt;
        }
    return "is not a segment count (expected " + layoutCounts("") + ")";
}

std::optional<std::string> applyFormat(Parsing& p, const std::string& value)
{
    // Points to the row itself rather than copying it. formatChoices relies on that when it
    // recognises the default format by its address.
    const FormatRow* format = findFormat(value);
    if (!format) {
        std::vector<std::string_view> known;
        for (const FormatRow& row : formats())
            known.push_back(row.name);
        return "is not a format (expected " + listedWithOr(known) + ")";
    }
    p.options.format = format;
    return std::nullopt;
}

// Sets help as well, because main looks at shortHelp only once help is set.
std::optional<std::string> applyShortHelp(Parsing& p, const std::string&)
{
    p.options.help = true;
    p.options.shortHelp = true;
    return std::nullopt;
}

std::optional<std::string> applyShow(Parsing& p, const std::string&)
{
    // Writes the same field as --format, so whichever of the two comes last wins. The result is
    // used as it is, so the formats must keep a row called "show".
    p.options.format = findFormat("show");
    return std::nullopt;
}

std::optional<std::string> applyName(Parsing& p, const std::string& value)
{
    // Taken unchecked, because what makes a valid name depends on the format's language and
    // --format may still follow. conflictOf tests it at the end.
    p.options.name = value;
    return std::nullopt;
}

// FIRST-LAST, two character codes from 0 to 255, the first not above the
// last.
std::optional<std::string> applyFont(Parsing& p, const std::string& value)
{
    // Gives -1 for anything but one to three digits. The limit keeps std::stoi from overflowing,
    // and a sign or space fails the digit test, so "1-2-3" is refused when its second part turns
    // out to be "2-3".
    const auto code = [](std::string_view digits) {
        return !digits.empty() && digits.size() <= 3 && std::all_of(digits.begin(), digits.end(), isAsciiDigit)
            ? std::stoi(std::string(digits))
            : -1;
    };
    const std::size_t dash = value.find('-');
    const std::string_view text(value);
    const int first = dash == std::string::npos ? -1 : code(text.substr(0, dash));
    // The test for a missing dash is needed here: npos + 1 wraps to 0, and "65" would be read
    // whole as the last code.
    const int last = dash == std::string::npos ? -1 : code(text.substr(dash + 1));
    if (first < 0 || last < 0 || first > 255 || last > 255)
        return "is not a range FIRST-LAST of character codes 0 to 255";
    // Equal ends pass, so 65-65 is a table of one character.
    if (first > last)
        return "is reversed: its first code is above its last";
    p.options.font = Options::Range{first, last};
    return std::nullopt;
}

// The one turn --rotate takes: half a turn, in degrees.
constexpr std::string_view halfTurn = "180";

std::optional<std::string> applyRotate(Parsing& p, const std::string& value)
{
    if (value != halfTurn)
        return "is not " + std::string(halfTurn) + " (half a turn, the only one a digit allows)";
    p.options.rotate = true;
    return std::nullopt;
}

std::optional<std::string> applyOrder(Parsing& p, const std::string& value)
{
    // Kept as text, because the names can only be read against a layout and --segments may come
    // later. resolveOrder reads it after the loop.
    p.orderText = value;
    p.profileName.reset();
    return std::nullopt;
}

std::optional<std::string> applyProfile(Parsing& p, const std::string& value)
{
    // The name is not looked up yet: which row of the profiles fits depends on the final segment
    // count.
    p.profileName = value;
    p.orderText.reset();
    return std::nullopt;
}

std::optional<std::string> applyDigits(Parsing& p, const std::string& value)
{
    // Six digits at most keep std::stoul in range. Leading zeros are allowed, so "008" counts as
    // 8.
    const bool allDigits = !value.empty() && value.size() <= 6 && std::all_of(value.begin(), value.end(), isAsciiDigit);
    // Text that is no number becomes 0, so one range test refuses it together with a real 0.
    const std::size_t count = allDigits ? std::stoul(value) : 0;
    if (count < 1 || count > maxDigits)
        return "is not a count from 1 to " + std::to_string(maxDigits);
    p.options.frameShape.digits = count;
    // Recorded apart from the count so that conflictOf can tell --digits without --frames, and
    // --frames without --digits.
    p.digitsGiven = true;
    return std::nullopt;
}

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

// Stores the name without opening the file, so a missing file is not noticed while the arguments
// are read.
template <std::optional<std::string> Options::*file>
std::optional<std::string> setFile(Parsing& p, const std::string& value)
{
    if (value.empty())
        return "is not a file name";
    p.options.*file = value;
    return std::nullopt;
}

// Every spelling --encoding takes; each encoding's first is its name.
constexpr std::pair<std::string_view, TextEncoding> encodingSpellings[] = {
    {"utf-8", TextEncoding::Utf8},
    {"utf8", TextEncoding::Utf8},
    {"cp1251", TextEncoding::Cp1251},
    {"windows-1251", TextEncoding::Cp1251},
};

std::optional<std::string> applyEncoding(Parsing& p, const std::string& value)
{
    // Spellings are compared exactly, letter case included, so "UTF-8" is refused.
    for (const auto& [spelling, encoding] : encodingSpellings)
        if (value == spelling) {
            p.options.encoding = encoding;
            return std::nullopt;
        }
    // The message offers only the first spelling of each encoding, although the others are
    // accepted too.
    const std::span<const std::string_view> names = encodingNames();
    return "is not an encoding (expected " + listedWithOr({names.begin(), names.end()}) + ")";
}

std::optional<std::string> applyWiringChars(Parsing& p, const std::string& value)
{
    const std::u32string characters = rt::decodeUtf8(value);
    if (characters.empty())
        return "names no character";
    // Checked before the conversion, so a character that the code page lacks is reported rather
    // than converted. No repeat is dropped here, unlike in readCharacters, because each character
    // stands for one entry of the table.
    for (const char32_t c : characters)
        if (!rt::hasCp1251(c))
            return "has a character outside Windows-1251, which the tables are in";
    p.options.wiringCharacters = rt::cp1251FromUtf8(value);
    return std::nullopt;
}

// CHAR=SEGMENTS: one character of Windows-1251 (which may be "=" itself),
// "=", the names; the names are read once the segment count is known.
std::optional<std::string> applyGlyph(Parsing& p, const std::string& value)
{
    const std::u32string characters = rt::decodeUtf8(value);
    // The bytes of the first character are counted from its lead byte, because the separating "="
    // has to be found in the UTF-8 text. In "°=A" the lead is 0xC2, so the length is 2 and "=" is
    // expected at index 2.
    const unsigned char lead = value.empty() ? 0 : static_cast<unsigned char>(value[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The size is compared before value[length] is read. Looking at that fixed place, not for the
    // first "=", lets "==A" give the character "=" itself. "7=" passes with no names and stands
    // for a blank.
    if (characters.size() < 2 || value.size() <= length || value[length] != '=')
        return "is not CHAR=SEGMENTS (one character, \"=\", the segments it lights by name, parted by commas)";
    // A malformed first byte decodes as U+FFFD and is refused here too, so the length taken from
    // its lead byte does no harm.
    if (!rt::hasCp1251(characters[0]))
        return "has a character outside Windows-1251, which the tables are in";
    // Keeps the value as typed beside its parts, for glyphCodes to quote if a name turns out
    // wrong.
    p.options.glyphEdits.push_back(
        {static_cast<unsigned char>(rt::cp1251OfUnicode(characters[0])), value.substr(length + 1), value});
    return std::nullopt;
}

// Help texts with lists in them, read from the rows of the layouts and of
// the encodings; the option rows point into them.

const std::string& encodingDoc()
{
    // The option table calls this while it is being initialised, before main. A static inside the
    // function is built at that first call and then stays in place, so the views in the rows
    // remain valid; returning a new string would leave them dangling.
    static const std::string text = [] {
        std::vector<std::string> names;
        // An entry is the main spelling when its encoding differs from that of the entry before
        // it. All spellings of one encoding must therefore stand next to each other in the table.
        for (std::size_t i = 0; i < std::size(encodingSpellings); ++i)
            if (i == 0 || encodingSpellings[i].second != encodingSpellings[i - 1].second)
                names.push_back(std::string(encodingSpellings[i].first)
                                + (encodingSpellings[i].second == Options{}.encoding ? " (default)" : ""));
        return "standard input is " + wordList(names, "or");
    }();
    return text;
}

const std::string& encodingHelp()
{
    static const std::string text = [] {
        std::vector<std::string> others;
        // The opposite pick to encodingDoc's: an entry with the same encoding as its predecessor
        // is another spelling, here utf8 and windows-1251. It starts at 1 because the first entry
        // has no predecessor.
        for (std::size_t i = 1; i < std::size(encodingSpellings); ++i)
            if (encodingSpellings[i].second == encodingSpellings[i - 1].second)
                others.push_back(std::string(encodingSpellings[i].first));
        return encodingDoc() + (others.empty() ? "" : ", also written " + wordList(others, "and"))
            + "; the output is UTF-8 either way; not with TEXT";
    }();
    return text;
}

const std::string& tableHelp()
{
    static const std::string text = [] {
        std::vector<std::string> counts;
        // Only the layouts that are not the window's own need the second form of row, and without
        // any the sentence about it is dropped.
        for (const SegmentLayout& layout : segmentLayouts())
            if (!layout.isWindowsOwn())
                counts.push_back(std::to_string(layout.count));
        return std::string("a table in the window's format (\"find~$XX,;\" rows, one to a line, \"\\ \\\" for a "
                           "space) instead of the built-in one, read as UTF-8; --anode inverts its codes")
            + (counts.empty() ? ""
                              : ". For " + wordList(counts, "and")
                       + " segments \"find~$XXXX,;\" (or eight digits), bits in the order of --segments");
    }();
    return text;
}

const std::string& mergeDotsHelp()
{
    static const std::string text = [] {
        std::vector<std::string> points;
        // Layouts may share the name of their point, so each is listed once. The last name of a
        // layout has to be its point.
        for (const SegmentLayout& layout : segmentLayouts())
            if (std::find(points.begin(), points.end(), layout.names.back()) == points.end())
                points.push_back(std::string(layout.names.back()));
        return "a \".\" or \",\" after a character with a code lights that code's point (segment "
            + wordList(points, "or") + ") instead of taking a code of its own: \"3.14\" gives three codes";
    }();
    return text;
}

const std::string& orderHelp()
{
    static const std::string text = [] {
        std::string letters;
        // The compact form without commas exists only where a layout defines lettersOrder, so the
        // others are left out of this part.
        for (const SegmentLayout& layout : segmentLayouts())
            if (!layout.lettersOrder.empty())
                letters += ", or for " + std::to_string(layout.count) + " segments as "
                    + std::string(layout.lettersOrder) + ", by default " + orderText(layout, BitOrder::natural(layout));
        return "which segment each bit carries, highest bit first, as segment names separated by commas, \"-\" for a "
               "bit that carries nothing (every segment but the point once)"
            + letters
            + "; e.g. HABCDEFG, or for 14 segments -,DP,M,L,K,J,I,H,G2,G1,F,E,D,C,B,A.\n"
              "Applied after the table and the polarity; the codes are 8, 16 or 32 bits wide, as the order needs";
    }();
    return text;
}

// The choices of the options whose value is one of a fixed set, each made
// from the table its option's update reads. The default is the value that a
// command line without the option leaves in force.
std::vector<OptionChoice> segmentChoices()
{
    // An Options built without arguments supplies the defaults, so the choice marked here cannot
    // drift from what parsing starts with.
    const Options defaults;
    std::vector<OptionChoice> choices;
    for (const SegmentLayout& layout : segmentLayouts())
        choices.push_back({std::to_string(layout.count), std::to_string(layout.count) + " segments", 0,
                           layout.count == defaults.segments});
    return choices;
}

std::vector<OptionChoice> formatChoices()
{
    const Options defaults;
    std::vector<OptionChoice> choices;
    // Rows are compared by address, which works because Options holds a pointer into this same
    // list.
    for (const FormatRow& format : formats())
        choices.push_back({std::string(format.name), std::string(format.name) + (format.binary ? " (binary)" : ""), 0,
                           &format == defaults.format});
    return choices;
}

// No profile is the default: without --profile the table's own order is in
// force.
std::vector<OptionChoice> profileChoices()
{
    std::vector<OptionChoice> choices;
    // Carries the segment count with each choice, since the same profile is refused under another
    // count. The other sets of choices pass 0 there.
    for (const Profile& profile : profiles())
        choices.push_back({std::string(profile.name),
                           std::string(profile.name) + " (" + std::to_string(profile.segments) + " segments)",
                           profile.segments, false});
    return choices;
}

std::vector<OptionChoice> encodingChoices()
{
    const Options defaults;
    std::vector<OptionChoice> choices;
    // Leaves out the second spellings, so each encoding is offered once. The separate calls of
    // encodingNames() give iterators into the same static list and may be mixed.
    for (const auto& [spelling, encoding] : encodingSpellings)
        if (std::find(encodingNames().begin(), encodingNames().end(), spelling) != encodingNames().end())
            choices.push_back({std::string(spelling), std::string(spelling), 0, encoding == defaults.encoding});
    return choices;
}

std::vector<OptionChoice> rotateChoices()
{
    return {{std::string(halfTurn), std::string(halfTurn), 0, false}};
}

using enum Category;

// clang-format off
const OptionRow optionTable[] = {
    {"--encoding", "Encoding of standard input", Input, "ENC", encodingDoc(), encodingHelp(), applyEncoding, nullptr, {}, encodingChoices},
    {"--table", "Your own table file", Input, "FILE", "a table file instead of the built-in one", tableHelp(),
     setFile<&Options::tableFile>},
    {"--table-cp1251", "Table file in Windows-1251", Input, "", "read the table file as Windows-1251", {}, set<&Options::tableCp1251>},
    {"--glyph", "Your own glyphs", Input, "CHAR=SEGMENTS", "the character lights these segments",
     "the character (one, in Windows-1251) lights the segments named instead of what the table in force gives it, "
     "e.g. --glyph 7=A,B,C,F: the names as --segments lists them, parted by commas (a bar's name lights both its "
     "halves where it is split; none for a blank), on the upright digit, in every format, polarity and wiring; "
     "repeatable, the last for a character winning",
     applyGlyph},
    {"--skip-unknown", "Succeed when characters are left out", Input, "", "exit status 0 when characters are left out",
     "except in code, characters without a row are reported on standard error with their line and column and left "
     "out, and the exit status is 1; with this option it is 0",
     set<&Options::skipUnknown>},
    {"--merge-dots", "Dots light the point", Input, "", "a \".\" after a character lights its point", mergeDotsHelp(),
     set<&Options::mergeDots>},
    {"--merge-colons", "Colons light the point", Input, "", "the same for \":\"",
     "the same for \":\" (a clock's colon wired to the point of the digit before it): \"12:34\" gives four codes",
     set<&Options::mergeColons>},
    {"--segments", "Segments per digit", Segments, "N", "the indicator's count of segments",
     "the indicator's count of segments and a point; its built-in table, its segment names and its bit order by "
     "default, the point last:",
     applySegments, layoutsHelp, {}, segmentChoices},
    {"--anode", "Common anode", Segments, "", "codes for common-anode indicators",
     "codes for common-anode indicators (every segment inverted)", set<&Options::anode>},
    {"--order", "Bit order by segment names", Segments, "ORDER", "which segment each bit carries, highest bit first", orderHelp(), applyOrder},
    {"--profile", "Driver chip", Segments, "NAME", "the bit order of a driver chip",
     "the bit order of a driver chip; --order after it overrides it:", applyProfile, profilesHelp, {}, profileChoices},
    {"--wiring-from", "Learn the wiring from a table", Segments, "FILE", "learn the wiring from the board's own table",
     "learn the wiring (the bit order, the polarity, the segment count) from the codes of a table that works on the "
     "board: the ten digits of its demo, a font, as C, Arduino, Python, Rust, Verilog, VHDL, $readmemh, assembler or "
     "code text. Alone it prints what it learned (the options that give the same wiring, the character taken for "
     "each entry, the entries that look like mistakes and those drawn the font's own way), exit status 1 when any "
     "looks like a mistake; with TEXT or --font the wiring is in force, the table's codes standing for its own "
     "characters. --segments narrows the counts tried",
     setFile<&Options::wiringFile>},
    {"--wiring-chars", "Characters of that table", Segments, "TEXT", "the characters the table's codes stand for",
     "the characters the codes of --wiring-from stand for, one each, e.g. \"0123456789-\"; by default they are "
     "the table's own labels (comments, keys, case labels, names) where it has them, or else found from the count "
     "of codes: ten digits, sixteen hexadecimal digits 0-9 A-F, or a font from 32 or from 0",
     applyWiringChars},
    {"--rotate", "Mounted upside down", Segments, halfTurn, "for a display mounted upside down",
     "for a display mounted upside down: every segment moved to where it lies on the turned digit, the digits in "
     "reverse order; the point keeps its bit (the turned digit has no point where it would land)",
     applyRotate, nullptr, {}, rotateChoices},
    {"--mirror", "Seen in a mirror", Segments, "", "for a display seen in a mirror",
     "the same for a display seen in a mirror, left to right (a head-up display); the point keeps its bit",
     set<&Options::mirror>},
    {"--format", "Output format", Output, "FORMAT", "how the codes are written (see Formats)",
     "how the codes are written: one of the formats listed below", applyFormat, nullptr, {}, formatChoices},
    {"--show", "Draw on the terminal", Output, "", "the same as --format show", {}, applyShow},
    {"--name", "Name in the code", Output, "NAME", "the name of the array, module or label",
     "the name of the array, module or label (default segments): an identifier of the format's language",
     applyName},
    {"--font", "Font table over a range", Output, "[RANGE]", "the table as one code per character code",
     "instead of a text, the table in force as one code per character code over RANGE, FIRST-LAST from 0 to 255 "
     "(default 32-126; e.g. 192-255 for the Russian letters), no segment lit for a code without a row",
     applyFont, nullptr, "32-126"},
    {"--chars", "Characters a module carries", Output, "TEXT", "a module's characters",
     "the characters a module format carries: exactly those a firmware shows, e.g. \"0123456789-°\", each with a "
     "code in the table (without it, --font's range or else printable ASCII, Cyrillic and the degree sign: those "
     "of them the table has a code for)",
     into<readCharacters>},
    {"--fallback", "Shown for a missing character", Output, "CHAR", "what a module shows for a character it lacks",
     "the character whose code a module format shows for a character its font lacks or malformed UTF-8 (by "
     "default a blank digit)",
     into<readFallback>},
    {"--blank-zeros", "Blank leading zeros", Output, "", "rom-decimal: leading zeros blank",
     "rom-decimal: leading zeros blank and the minus sign just left of the first digit (without it zeros show and "
     "the minus sign takes the sign digit)",
     set<&Options::blankZeros>},
    {"--frames", "One frame per line", Frames, "", "each input line is one frame of --digits codes",
     "each input line is one frame of --digits codes: a shorter line is filled with blank codes, a longer one is "
     "cut (reported, exit status 1); characters without a row are left out in every format. One line per frame; "
     "in c a two-dimensional array NAME[][N]",
     set<&Options::frames>},
    {"--digits", "Digits per frame", Frames, "N", "the digits of a frame", "the digits of a frame, 1 to 4096 (with --frames)",
     applyDigits},
    {"--reverse-digits", "First digit on the right", Frames, "", "each frame back to front",
     "each frame back to front, for modules whose first digit is on the right (with --frames)", applyReverseDigits},
    {"--digit-order", "Chip's digit for each digit", Frames, "LIST", "the chip's digit that lights each digit of the text",
     "for each digit of a frame as the text reads, left to right, the digit of the chip that lights it, from 0, "
     "parted by commas: 2,1,0,5,4,3 for six-digit TM1637 modules that show 123456 as 321654. The codes are written "
     "in the chip's digit order: with --frames, an order of the --digits N digits 0 to N-1 (--reverse-digits is "
     "N-1,...,1,0); with a module format, the order of frames of as many digits as it names",
     into<readDigitOrder>},
    {"--transpose", "One byte per segment", Frames, "", "one byte per segment instead of per digit",
     "for grids where the chip scans segments, not digits (common anode on a MAX7219, say): each group of up to "
     "eight digits becomes eight bytes, one per segment in the bit order (A first by default), bit d set when digit "
     "d of the group lights it (with --frames; not with --anode)",
     applyTranspose},
    {"-h", "Short help", Program, "", "this short help", "a short help: the usage, one line per option and the formats' names",
     applyShortHelp},
    {"--help", "Whole help", Program, "", "the whole help", "this text", set<&Options::help>},
    {"--version", "Version", Program, "", "the version", {}, set<&Options::version>},
};
// clang-format on

constexpr std::pair<Category, std::string_view> categories[] = {
    {Input, "Input"}, {Segments, "Segments"}, {Output, "Output"}, {Frames, "Frames"}, {Program, "Program"},
};

// Wants the full name: abbreviations are not recognised, and null means that there is no such
// option.
const OptionRow* findOption(std::string_view name)
{
    for (const OptionRow& row : optionTable)
        if (row.name == name)
            return &row;
    return nullptr;
}

// The bit order the order text or the profile name gives for the segments.
std::optional<std::string> resolveOrder(Parsing& p)
{
    // Run once after the loop, when the segment count is final, so "--order" may stand before
    // "--segments". On success options.order is set in every branch; on failure the text follows
    // the option's name.
    Options& options = p.options;
    const SegmentLayout& layout = options.layout();
    if (p.profileName) {
        // Both the name and the count must match, so a chip may have one row for each segment
        // count that it supports.
        const auto fits = [&](const Profile& profile) {
            return profile.name == *p.profileName && profile.segments == options.segments;
        };
        const auto profile = std::find_if(profiles().begin(), profiles().end(), fits);
        if (profile == profiles().end()) {
            // A second search by name alone, only to explain the failure: a known chip with the
            // wrong count gets a different message from an unknown name.
            const auto other = std::find_if(profiles().begin(), profiles().end(),
                                            [&](const Profile& q) { return q.name == *p.profileName; });
            if (other != profiles().end())
                return "is for " + std::to_string(other->segments) + " segments, not "
                    + std::to_string(options.segments);
            std::string known;
            // Lists just the profiles for the count in force, because the others would be refused
            // as well.
            for (const Profile& q : profiles())
                if (q.segments == options.segments)
                    known += (known.empty() ? "" : ", ") + std::string(q.name);
            return "is not a chip profile (expected " + known + ")";
        }
        // The built-in order is taken as valid: std::get throws if it does not parse for its
        // layout, so a new profile row must name that layout's segments correctly.
        options.order = std::get<BitOrder>(parseBitOrder(layout, profile->order));
    } else if (p.orderText) {
        const auto order = parseBitOrder(layout, *p.orderText);
        if (const auto* error = std::get_if<std::string>(&order)) {
            // A value without commas was meant as the compact form, so where the layout has one
            // the message shows that instead of the parser's detail.
            if (!layout.lettersOrder.empty() && p.orderText->find(',') == std::string::npos)
                return "is not " + std::string(layout.lettersOrder);
            // The leading colon tells aboutValue to attach the text directly to the quoted value.
            return ": " + printable(*error);
        }
        options.order = std::get<BitOrder>(order);
    } else {
        options.order = BitOrder::natural(layout);
    }
    return std::nullopt;
}

// What is wrong with a value, after the option and the value.
std::string aboutValue(std::string_view option, std::string_view value, const std::string& wrong)
{
    // Joins the parts into one sentence, for instance "--rotate '90' is not 180 (half a turn, the
    // only one a digit allows)". The value passes through printable first, since it comes straight
    // from the command line.
    return std::string(option) + " '" + printable(value) + "'" + (wrong.starts_with(':') ? "" : " ") + wrong;
}

} // namespace

// Reads from left to right and stops at the first error, so later arguments do not add messages.
// Options and words may be mixed until "--". On success the order, the glyphs and the frame
// direction are already worked out, apart from what --wiring-from has still to learn.
std::variant<Options, UsageError> parseArguments(const std::vector<std::string>& arguments)
{
    Parsing p;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty argument and a lone "-" are text. Anything longer that begins with "-" is taken
        // for an option, so text such as "-5" has to follow "--".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            p.options.words.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Only the first "=" separates name and value: "--glyph=7=A" gives --glyph and "7=A".
        // Without one, equals is npos and substr takes the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const OptionRow* option = findOption(name);
        if (!option)
            return UsageError{"unknown option '" + printable(argument) + "' (try --help)"};
        std::string value;
        if (option->value.empty()) {
            // The presence of "=" is what counts, so "--anode=" is refused although nothing
            // follows it.
            if (equals != std::string::npos)
                return UsageError{"option " + printable(name) + " takes no value"};
        } else if (equals != std::string::npos) {
            // A value given this way may be empty or begin with any character, and each update has
            // to cope with that. "--font=" does not fall back to the default range; applyFont
            // refuses it.
            value = argument.substr(equals + 1);
        } else if (!option->defaultValue.empty()) {
            // Lets "--font --format c" keep the default range, while "--font 65-90" takes the next
            // argument. The decision rests on the first character alone, so "--font 2nd" is an
            // invalid range and not a text.
            const bool next =
                i + 1 < arguments.size() && !arguments[i + 1].empty() && isAsciiDigit(arguments[i + 1][0]);
            value = next ? arguments[++i] : std::string(option->defaultValue);
        } else if (i + 1 < arguments.size()) {
            // Takes the next argument whatever it looks like, even one with a leading "-". The
            // increment keeps the loop from reading it again.
            value = arguments[++i];
        } else {
            return UsageError{"option " + printable(name) + " needs a value"};
        }
        // An update that succeeds returns nullopt, and reading goes on.
        if (const auto error = option->update(p, value))
            return UsageError{aboutValue(name, value, *error)};
    }
    // An error means that an order or a profile was given, as the natural order cannot fail. With
    // no profile name set, orderText is therefore sure to hold a value.
    if (const auto error = resolveOrder(p))
        return UsageError{p.profileName ? aboutValue("--profile", *p.profileName, *error)
                                        : aboutValue("--order", *p.orderText, *error)};
    // Must be set before the conflict check, where --wiring-from and some formats refuse a bit
    // order that was asked for.
    p.orderGiven = p.orderText || p.profileName;
    // With --wiring-from the names are read for the count it learns.
    if (!p.options.wiringFile) {
        // Needs the final layout, since the segment names differ between them. A failure is
        // already a whole sentence and is passed on unchanged.
        auto glyphs = glyphCodes(p.options.glyphEdits, p.options.layout());
        if (const auto* error = std::get_if<std::string>(&glyphs))
            return UsageError{*error};
        p.options.glyphs = std::move(std::get<std::vector<GlyphCode>>(glyphs));
    }
    // Has to come before the frame direction is changed. Otherwise --rotate with --digit-order
    // would look like --reverse-digits and be refused with a message about an option nobody gave.
    if (const auto error = conflictOf(p))
        return UsageError{*error};
    // A turned or mirrored frame reads back to front.
    if (p.options.frames && p.options.reversesDigits())
        p.options.frameShape.reverseDigits = !p.options.frameShape.reverseDigits;
    // Returns the Options part alone; the rest of the Parsing was needed only while reading. For
    // frames, reverseDigits now holds the combined direction, so --reverse-digits on a display
    // that is already reversed comes out as false.
    return p.options;
}

// Reads every edit against one layout and stops at the first bad name. The result keeps the order
// of the edits and any repeats, so whoever applies them must let the later one win.
std::variant<std::vector<GlyphCode>, std::string> glyphCodes(const std::vector<Options::GlyphEdit>& edits,
                                                             const SegmentLayout& layout)
{
    std::vector<GlyphCode> glyphs;
    for (const Options::GlyphEdit& edit : edits) {
        std::string names = edit.segments;
        // segmentsNamed is given names parted by spaces, so the commas are replaced. As a result
        // "7=A B" means the same as "7=A,B".
        std::replace(names.begin(), names.end(), ',', ' ');
        // After the replacement a missing name shows as a space at either end or as two in a row:
        // "A,,B" becomes "A  B". Empty text is no gap but the blank glyph.
        const bool gap =
            !names.empty() && (names.front() == ' ' || names.back() == ' ' || names.find("  ") != std::string::npos);
        Code segments = 0;
        try {
            // Thrown inside the try so that a gap ends in the same message, with the list of valid
            // names, as a name that segmentsNamed refuses.
            if (gap)
                throw std::invalid_argument("a segment's name is missing between commas");
            segments = segmentsNamed(layout.names, names);
        } catch (const std::invalid_argument& error) {
            std::vector<std::string> known(layout.names.begin(), layout.names.end());
            return aboutValue("--glyph", edit.given,
                              std::string(":") + " " + error.what() + " (the names for " + std::to_string(layout.count)
                                  + " segments: " + wordList(known, "and") + ")");
        }
        glyphs.push_back({edit.character, segments});
    }
    return glyphs;
}

std::string optionsHelp()
{
    constexpr std::size_t column = optionColumn;
    std::string text;
    // Goes by category first and by table row second, so a row appears under its heading wherever
    // it stands in the table. A category missing from this list would drop its options from the
    // help.
    for (const auto& [category, title] : categories) {
        text += std::string(title) + ":\n";
        for (const OptionRow& row : optionTable) {
            if (row.category != category)
                continue;
            const std::string names = std::string(row.name) + (row.value.empty() ? "" : " " + std::string(row.value));
            std::string entry = helpEntry(names, row.help.empty() ? row.doc : row.help, column);
            // The extra lines are already laid out for the narrower column and only need shifting
            // to the right.
            if (row.moreHelp)
                entry += indented(row.moreHelp(), column);
            text += entry;
        }
        // "--" has no row because parseArguments handles it itself, so the help adds it by hand.
        if (category == Input)
            text += helpEntry("--", "everything after it is TEXT", column);
        text += '\n';
    }
    return text;
}

std::string optionsDigest()
{
    // A first pass finds the widest entry so that all descriptions line up. The 4 covers the space
    // between name and value and the gap after it: "--glyph CHAR=SEGMENTS" needs 7 + 13 + 4 = 24.
    std::size_t column = 0;
    for (const OptionRow& row : optionTable)
        column = std::max(column, row.name.size() + row.value.size() + 4);
    std::string text;
    for (const OptionRow& row : optionTable)
        text +=
            helpEntry(std::string(row.name) + (row.value.empty() ? "" : " " + std::string(row.value)), row.doc, column);
    return text;
}

std::vector<OptionDescription> optionDescriptions()
{
    // Grouped like the help, with the same fallback from help to doc. An empty list of choices
    // means that the value is free or that the option takes none.
    std::vector<OptionDescription> rows;
    for (const auto& [category, title] : categories)
        for (const OptionRow& row : optionTable)
            if (row.category == category)
                rows.push_back(
                    {row.name, row.label, title, row.value, row.doc,
                     std::string(row.help.empty() ? row.doc : row.help) + (row.moreHelp ? "\n" + row.moreHelp() : ""),
                     row.defaultValue, row.choices ? row.choices() : std::vector<OptionChoice>{}});
    return rows;
}

std::span<const std::string_view> encodingNames()
{
    // Built at the first call and kept, because the caller receives a span that does not own the
    // names. The grouping needs the same neighbouring order of spellings as encodingDoc.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> first;
        for (std::size_t i = 0; i < std::size(encodingSpellings); ++i)
            if (i == 0 || encodingSpellings[i].second != encodingSpellings[i - 1].second)
                first.push_back(encodingSpellings[i].first);
        return first;
    }();
    return names;
}

} // namespace codes
