/*
 * Decides whether options that are each valid alone can work together, and words the refusal.
 * conflictOf walks a table of conditions in order and stops at the first that holds; filledIn then
 * replaces the braces in that row's message with values that valueOf takes from the same command
 * line. The conditions look at the finished options and at what the chosen format accepts, so they
 * must run after all arguments are read and the bit order is resolved. Several rows and
 * placeholders rely on earlier rows having already refused a combination.
 */
#include "cli/options/OptionConflicts.h"

#include "cli/io/Printable.h"
#include "cli/options/ModuleOptions.h"

namespace codes {

namespace {

// A row is a plain function pointer and a text. The conditions are therefore lambdas without
// captures, and all they know comes from the CommandLine passed in.
struct Conflict {
    bool (*when)(const CommandLine&);
    // In the message, {format} is "--format NAME", {name} is "--name 'NAME'"
    // and the other braces take what the format's row accepts and what the
    // order in force makes.
    std::string_view message;
};

// Follows the format pointer directly, so a format must be set before the check starts. An unknown
// name never gets this far, as applyFormat reports it and leaves the pointer alone.
const Accepts& accepts(const CommandLine& l)
{
    return l.options.format->accepts;
}
// Either merge option counts, because both light a point on the preceding code instead of
// producing one of their own.
bool merges(const Options& o)
{
    return o.mergeDots || o.mergeColons;
}
bool text(const CommandLine& l)
{
    return !l.options.words.empty();
}
bool otherEncoding(const Options& o)
{
    return o.encoding != TextEncoding::Utf8;
}
const std::vector<std::size_t>& digitOrder(const CommandLine& l)
{
    return l.options.frameShape.digitOrder;
}
bool module(const CommandLine& l)
{
    return l.options.format->kind == FormatKind::Module;
}

// In the order they are checked: the first that holds is the one shown.
const Conflict conflicts[] = {
    {[](const CommandLine& l) { return l.options.tableCp1251 && !l.options.tableFile; },
     "--table-cp1251 needs --table FILE"},
    {[](const CommandLine& l) { return otherEncoding(l.options) && text(l); },
     "--encoding is for standard input and takes no TEXT (words on the command line are UTF-8)"},
    {[](const CommandLine& l) { return l.options.wiringCharacters && !l.options.wiringFile; },
     "--wiring-chars needs --wiring-from FILE"},
    {[](const CommandLine& l) { return l.options.wiringFile && l.orderGiven; },
     "--wiring-from learns the bit order and takes no --order or --profile"},
    {[](const CommandLine& l) { return l.options.wiringFile && l.options.anode; },
     "--wiring-from learns the polarity and takes no --anode"},
    {[](const CommandLine& l) { return !l.options.frames && l.digitsGiven; }, "--digits needs --frames"},
    {[](const CommandLine& l) { return !l.options.frames && l.options.frameShape.reverseDigits; },
     "--reverse-digits needs --frames"},
    {[](const CommandLine& l) { return !l.options.frames && l.options.frameShape.transpose; },
     "--transpose needs --frames"},
    {[](const CommandLine& l) { return l.options.frames && !l.digitsGiven; }, "--frames needs --digits N"},
    {[](const CommandLine& l) { return !digitOrder(l).empty() && !l.options.frames && !module(l); },
     "--digit-order needs --frames or a module format ({moduleFormats})"},
    {[](const CommandLine& l) { return module(l) && !isDigitPermutation(digitOrder(l)); },
     "--digit-order '{digitOrder}' is not an order of the digits 0 to {lastListed}: each of them once"},
    {[](const CommandLine& l) { return l.options.characters && !module(l); },
     "--chars is for the module formats ({moduleFormats})"},
    {[](const CommandLine& l) { return l.options.fallback && !module(l); },
     "--fallback is for the module formats ({moduleFormats})"},
    {[](const CommandLine& l) { return l.options.characters && l.options.font; },
     "--chars and --font both name the characters a module carries: give one of them"},
    {[](const CommandLine& l) { return !digitOrder(l).empty() && l.options.frameShape.reverseDigits; },
     "--reverse-digits is the --digit-order N-1,...,1,0: give one of them"},
    {[](const CommandLine& l) {
         // The size is compared as well as the content: 2,1,0 is a proper order of three digits,
         // but with --digits 6 it leaves three without a place.
         return !digitOrder(l).empty() && l.options.frames
             && (digitOrder(l).size() != l.options.frameShape.digits || !isDigitPermutation(digitOrder(l)));
     },
     "--digit-order '{digitOrder}' is not an order of the digits 0 to {lastDigit} (--digits {digits}): each of "
     "them once"},
    {[](const CommandLine& l) { return l.options.frameShape.transpose && !accepts(l).transpose; },
     "{format} draws codes and takes no --transpose"},
    {[](const CommandLine& l) { return l.options.frameShape.transpose && l.options.order.width() != 8; },
     "--transpose is for 8-bit codes, and the order in force makes {width}-bit ones"},
    {[](const CommandLine& l) { return l.options.frameShape.transpose && l.options.anode; },
     "--transpose sets a bit for each lit segment and takes no --anode (a common-anode grid needs only the "
     "transpose)"},
    {[](const CommandLine& l) { return accepts(l).segments != 0 && accepts(l).segments != l.options.segments; },
     "{format} is for {segments} segments (--segments {segments})"},
    {[](const CommandLine& l) { return !accepts(l).order && l.orderGiven; },
     "{format} takes no --order or --profile (its bit order is the kernel's)"},
    {[](const CommandLine& l) { return !accepts(l).order && l.options.wiringFile; },
     "{format} takes no --wiring-from (its bit order is the kernel's)"},
    {[](const CommandLine& l) { return !accepts(l).textOptions && l.options.mergeDots; },
     "{format} takes no --merge-dots"},
    {[](const CommandLine& l) { return !accepts(l).textOptions && l.options.mergeColons; },
     "{format} takes no --merge-colons"},
    {[](const CommandLine& l) { return !accepts(l).textOptions && otherEncoding(l.options); },
     "{format} takes no --encoding (it reads no text)"},
    {[](const CommandLine& l) { return !acceptsName(accepts(l).nameLanguage, l.options.name); },
     "{name} is not {identifier}"},
    {[](const CommandLine& l) { return l.options.order.width() > accepts(l).widestCode; },
     "{format} holds codes of {widest} bits, and the order in force makes {width}-bit ones"},
    {[](const CommandLine& l) { return l.options.font && text(l); }, "--font writes the table and takes no TEXT"},
    {[](const CommandLine& l) { return l.options.font && l.options.frames; }, "--font takes no --frames"},
    {[](const CommandLine& l) { return l.options.font && !accepts(l).font; }, "--font takes no {format}"},
    {[](const CommandLine& l) { return l.options.font && merges(l.options) && !module(l); },
     "--font takes no --merge-dots or --merge-colons (it writes one code per character)"},
    {[](const CommandLine& l) { return l.options.font && otherEncoding(l.options); },
     "--font reads no text and takes no --encoding"},
    {[](const CommandLine& l) { return !accepts(l).frames && l.options.frames; }, "{format} takes no --frames"},
    {[](const CommandLine& l) { return !accepts(l).text && text(l); }, "{format} takes no TEXT ({noText})"},
    {[](const CommandLine& l) { return l.options.blankZeros && !accepts(l).blankZeros; },
     "--blank-zeros is for {blankZerosFormats}"},
    {[](const CommandLine& l) { return !accepts(l).moves && (l.options.rotate || l.options.mirror); },
     "{format} takes no --rotate or --mirror (the kernel's drivers have their own)"},
};

// Repeats "--format" before each name, giving "--format a or --format b". The list follows the
// rows, so a format that starts to accept --blank-zeros shows up in the message by itself.
std::string blankZerosFormats()
{
    std::string names;
    for (const FormatRow& format : formats())
        if (format.accepts.blankZeros)
            names += (names.empty() ? "--format " : " or --format ") + std::string(format.name);
    return names;
}

// Writes "--format" once and then the names, as in "--format a, b or c".
std::string moduleFormats()
{
    std::string names;
    for (const FormatRow& format : formats())
        if (format.kind == FormatKind::Module)
            names += (names.empty() ? "--format " : ", ") + std::string(format.name);
    const std::size_t last = names.rfind(", ");
    // Only the last comma becomes "or". With a single module format there is no comma to find and
    // the name stands alone.
    return last == std::string::npos ? names : names.replace(last, 2, " or ");
}

std::string valueOf(std::string_view field, const CommandLine& l)
{
    const Options& o = l.options;
    const FormatRow& format = *o.format;
    const std::string formatName = "--format " + std::string(format.name);
    if (field == "format")
        return formatName;
    if (field == "name")
        return "--name '" + printable(o.name) + "'";
    // Follows nameLanguage, which may be null for a format that writes no name. The one message
    // with this field belongs to a row that acceptsName has just failed, and acceptsName lets
    // every name pass when there is no language.
    if (field == "identifier")
        return std::string(format.accepts.nameLanguage->identifierKind)
            + (format.accepts.nameLanguage == &languages::c ? "" : " (for " + formatName + ")");
    if (field == "width")
        return std::to_string(o.order.width());
    if (field == "widest")
        return std::to_string(format.accepts.widestCode);
    if (field == "segments")
        return std::to_string(format.accepts.segments);
    if (field == "noText")
        return std::string(format.accepts.noTextReason);
    if (field == "blankZerosFormats")
        return blankZerosFormats();
    if (field == "digitOrder")
        return digitOrderText(o.frameShape.digitOrder);
    if (field == "digits")
        return std::to_string(o.frameShape.digits);
    // Cannot wrap below zero: applyDigits refuses a count of 0, and the row that demands --digits
    // with --frames comes before the row that uses this field.
    if (field == "lastDigit")
        return std::to_string(o.frameShape.digits - 1);
    // Only the module row uses this, and it never holds for an empty order, so the size is at
    // least 1 here.
    if (field == "lastListed")
        return std::to_string(o.frameShape.digitOrder.size() - 1);
    if (field == "moduleFormats")
        return moduleFormats();
    // A field without a case above comes back in its braces, so a misspelt placeholder shows in
    // the message.
    return "{" + std::string(field) + "}";
}

// Copies the text between placeholders and moves past each closing brace, so an inserted value is
// never scanned again: a --name holding "{width}" is shown as typed. Each opening brace in a
// message needs its closing one.
std::string filledIn(std::string_view message, const CommandLine& l)
{
    std::string text;
    for (std::size_t at = 0; at < message.size();) {
        const std::size_t open = message.find('{', at);
        if (open == std::string_view::npos) {
            text += message.substr(at);
            break;
        }
        const std::size_t close = message.find('}', open);
        text += message.substr(at, open - at);
        // For "{format} takes no --frames" the braces are at 0 and 7, so the field is the six
        // characters from 1 and the scan goes on at 8.
        text += valueOf(message.substr(open + 1, close - open - 1), l);
        at = close + 1;
    }
    return text;
}

} // namespace

std::optional<std::string> conflictOf(const CommandLine& line)
{
    // One reason is reported even when several hold. A new row therefore belongs after the rows
    // whose refusal it takes for granted.
    for (const Conflict& conflict : conflicts)
        if (conflict.when(line))
            return filledIn(conflict.message, line);
    return std::nullopt;
}

} // namespace codes
