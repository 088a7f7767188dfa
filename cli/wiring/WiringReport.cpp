/*
 * Puts a learned wiring into words: options that give the same wiring again, and a report with a
 * table of the entries and notes on those that fit no shape. wiringReport assembles the whole,
 * while misfitLines and ownShapeLines choose entries by verdict and build their lines through
 * entryLine, so that a line reads the same alone and inside the report. Nothing is judged again
 * here; the functions read the verdicts, mistakes and segment differences already stored. Entries
 * are numbered from 1 in the text, but from 0 in the wiring's indexes.
 */
#include "cli/wiring/WiringReport.h"

#include "cli/io/Printable.h"
#include "cli/segments/Profiles.h"
#include "runtime/Cp1251.h"

#include <algorithm>
#include <variant>

namespace codes::wiring {

namespace {

// Characters that would not show in print are given by number, so a space becomes "(32)". The
// others are turned from their single Windows-1251 byte into UTF-8.
std::string characterText(int character)
{
    if (character < 0)
        return "?";
    if (character <= 32 || character == 127)
        return "(" + std::to_string(character) + ")";
    return printable(rt::utf8FromCp1251(std::string(1, static_cast<char>(character))));
}

// Drops the -1s at the high end alone: {0, -1, 1, -1, -1} becomes {0, -1, 1}. The inner one must
// stay, or the bits above it would change their numbers.
std::vector<int> withoutTopNothing(std::vector<int> segmentOfBit)
{
    while (!segmentOfBit.empty() && segmentOfBit.back() < 0)
        segmentOfBit.pop_back();
    return segmentOfBit;
}

// The order without its highest bits that carry nothing, where the codes
// are as wide without them: the same codes, in fewer words.
BitOrder trimmed(const BitOrder& order)
{
    BitOrder shorter{withoutTopNothing(order.segmentOfBit)};
    // Puts back as many empty bits as the width needs. The loop ends at the latest when all those
    // taken off are back, since the order is then the original one.
    while (shorter.width() != order.width())
        shorter.segmentOfBit.push_back(-1);
    return shorter;
}

// The first layout needs no option. The test compares addresses, so the wiring's layout must be an
// element of segmentLayouts() itself, not a copy. The text ends in a space, ready for the next
// option.
std::string segmentsOption(const LearnedWiring& wiring)
{
    return wiring.layout == &segmentLayouts().front() ? "" : "--segments " + std::to_string(wiring.layout->count) + " ";
}

std::string profileMatching(const LearnedWiring& wiring)
{
    for (const Profile& profile : profiles()) {
        if (profile.segments != wiring.layout->count)
            continue;
        // A profile whose order does not parse for this layout is passed over. Both orders are
        // compared without their empty top bits, so a difference in unused high bits is no
        // obstacle, but an empty bit lower down must be empty in both. The first match wins, and
        // no match gives an empty string.
        const auto order = parseBitOrder(*wiring.layout, profile.order);
        if (std::holds_alternative<BitOrder>(order)
            && withoutTopNothing(std::get<BitOrder>(order).segmentOfBit)
                == withoutTopNothing(wiring.order.segmentOfBit))
            return segmentsOption(wiring) + "--profile " + std::string(profile.name) + (wiring.anode ? " --anode" : "");
    }
    return {};
}

// Its bits, highest first, "?" for one that may carry a segment never lit.
std::string bitsText(const LearnedWiring& wiring)
{
    std::string text;
    const std::vector<int>& bits = wiring.order.segmentOfBit;
    // Counts down with an unsigned index: the test comes before the decrement, so bit 0 is still
    // visited and an empty order ends at once.
    for (std::size_t i = bits.size(); i-- > 0;)
        text += (text.empty() ? "" : ",")
            + std::string(bits[i] >= 0 ? wiring.layout->names[static_cast<std::size_t>(bits[i])] : "?");
    return text;
}

// Gives the dark segments first and then those lit too many, with "; " between them if there are
// both. The text is empty if the segments agree, which howItDiffers relies on for stray bits.
std::string segmentsDiffering(const SegmentLayout& layout, const EntryFit& fit)
{
    std::string text;
    if (fit.tooFew)
        text += layout.namesOf(fit.tooFew) + " dark";
    if (fit.tooMany)
        text += (text.empty() ? "" : "; ") + layout.namesOf(fit.tooMany) + " lit too";
    return text;
}

// A bit by its number and, where it carries one, its segment's name.
std::string bitWords(const LearnedWiring& wiring, int bit)
{
    const auto& bits = wiring.order.segmentOfBit;
    // A bit beyond the end of the order is treated as one that carries nothing, so that it is
    // named by its number instead of being read out of range.
    const int segment = bit < static_cast<int>(bits.size()) ? bits[static_cast<std::size_t>(bit)] : -1;
    return segment >= 0
        ? std::string(wiring.layout->names[static_cast<std::size_t>(segment)]) + "'s bit " + std::to_string(bit)
        : "bit " + std::to_string(bit);
}

std::string howItDiffers(const LearnedWiring& wiring, const LearnedEntry& entry)
{
    const SegmentLayout& layout = *wiring.layout;
    const std::string segments = segmentsDiffering(layout, entry.fit);
    switch (entry.mistake) {
    // Here and for a swap, other is an index from 0, hence the + 1 in the text.
    case Mistake::copy:
        return "the same code as entry " + std::to_string(entry.other + 1) + ", taken for "
            + characterText(wiring.entries[entry.other].character) + " (" + segments + ")";
    case Mistake::swapped:
        return "the shape of " + characterText(wiring.entries[entry.other].character) + ", and entry "
            + std::to_string(entry.other + 1) + ", taken for " + characterText(wiring.entries[entry.other].character)
            + ", has the shape of " + characterText(entry.character) + ": the two swapped";
    case Mistake::movedBit:
        return bitWords(wiring, entry.movedTo) + " lit where " + bitWords(wiring, entry.movedFrom) + " would be ("
            + segments + ")";
    case Mistake::strayBit: {
        // The segments may be right and a stray bit the whole mistake, so their part is added only
        // if there is something to say.
        std::vector<std::string> parts;
        if (!segments.empty())
            parts.push_back(segments);
        for (int bit = 0; bit < 32; ++bit)
            if (entry.fit.strayBits >> bit & 1) {
                // Read from the code as written, not from its inverted form, so "set" and "clear"
                // match what stands in the table for common anode too. The other entries have the
                // opposite value.
                const bool set = (entry.entry.value >> bit & 1) != 0;
                parts.push_back("bit " + std::to_string(bit) + (set ? " set" : " clear")
                                + ", which carries nothing and is " + (set ? "clear" : "set")
                                + " in the other entries");
            }
        std::string text;
        for (std::size_t i = 0; i < parts.size(); ++i)
            text += (i ? "; " : "") + parts[i];
        return text;
    }
    case Mistake::segments:
    case Mistake::none:
        break;
    }
    return segments;
}

std::string entryPlace(const LearnedEntry& entry, std::size_t index)
{
    return "entry " + std::to_string(index + 1) + " (" + printable(entry.entry.written) + " at line "
        + std::to_string(entry.entry.line) + ", column " + std::to_string(entry.entry.column) + ")";
}

} // namespace

std::string sameWiringOptions(const LearnedWiring& wiring)
{
    // The order is written out and then parsed again, and the options are given only if the parser
    // accepts it. An empty result tells wiringReport to list the bits instead.
    const std::string order = orderText(*wiring.layout, trimmed(wiring.order));
    if (!std::holds_alternative<BitOrder>(parseBitOrder(*wiring.layout, order)))
        return {};
    return segmentsOption(wiring) + "--order " + order + (wiring.anode ? " --anode" : "");
}

namespace {

// The segments two or more bits drive, one line each.
std::string sharedSegments(const LearnedWiring& wiring)
{
    std::string text;
    const std::vector<int>& bits = wiring.order.segmentOfBit;
    for (std::size_t s = 0; s < wiring.layout->names.size(); ++s) {
        // Collects the bits on one segment. Fewer than two is the ordinary case and gets no line;
        // bits 3 and 7 on the same segment give "bits 3 and 7" and "both".
        std::vector<std::size_t> driving;
        for (std::size_t bit = 0; bit < bits.size(); ++bit)
            if (bits[bit] == static_cast<int>(s))
                driving.push_back(bit);
        if (driving.size() < 2)
            continue;
        std::string numbers;
        for (std::size_t i = 0; i < driving.size(); ++i)
            numbers += std::string(i == 0 ? "" : i + 1 == driving.size() ? " and " : ", ") + std::to_string(driving[i]);
        text += "Segment " + std::string(wiring.layout->names[s]) + " is driven by bits " + numbers
            + ": the table sets them together, and every code lighting it is written with "
            + (driving.size() == 2 ? "both" : "all of them") + ".\n";
    }
    return text;
}

// Counts withPoint, which a label can set as well as a lit point.
std::size_t pointLitCount(const LearnedWiring& wiring)
{
    return static_cast<std::size_t>(std::count_if(wiring.entries.begin(), wiring.entries.end(),
                                                  [](const LearnedEntry& entry) { return entry.withPoint; }));
}

std::string entriesWord(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

} // namespace

std::string wiringReport(const LearnedWiring& wiring)
{
    const SegmentLayout& layout = *wiring.layout;
    std::string text = printable(wiring.tableName) + ": " + std::to_string(wiring.entries.size()) + " codes, "
        + std::to_string(layout.count) + " segments, common " + (wiring.anode ? "anode" : "cathode") + ", taken for "
        + wiring.characters + ".\n";
    const std::string options = sameWiringOptions(wiring);
    if (!options.empty()) {
        text += "The same wiring: " + options + "\n";
        const std::string profile = profileMatching(wiring);
        if (!profile.empty())
            text += "             or: " + profile + "\n";
    } else {
        text += "No --order gives it whole: its bits, highest first, are " + bitsText(wiring)
            + " (? carries nothing or a segment never lit).\n";
    }
    text += sharedSegments(wiring);
    // Three cases: segments besides the point are missing, the point alone is missing, or nothing
    // is. In the first, the names listed include the point if it is missing too, but the codes
    // said to be refused are those needing the other segments; characters needing the point are
    // merely drawn without it.
    if (wiring.unlearned & ~layout.point())
        text += "The table never lights " + layout.namesOf(wiring.unlearned) + ": codes that need "
            + (wiring.unlearned & layout.point() ? layout.namesOf(wiring.unlearned & ~layout.point()) : "them")
            + " are refused until a table with letters (a font from 32, say) shows them"
            + (wiring.unlearned & layout.point() ? ", and characters that need the point are drawn without it" : "")
            + ".\n";
    else if (wiring.unlearned)
        text += "The table never lights the point " + layout.namesOf(wiring.unlearned)
            + (std::count(wiring.order.segmentOfBit.begin(), wiring.order.segmentOfBit.end(), -1) == 0
                   ? ", and no bit is left for it"
                   : ", nor tells which of the bits left carries it")
            + ": characters that need it are drawn without it.\n";
    if (const std::size_t lit = pointLitCount(wiring))
        text += "The point " + layout.namesOf(layout.point()) + " is lit in " + entriesWord(lit)
            + (lit == 1 ? ", taken for its character" : ", each taken for its character") + " with the point.\n";

    text += "\nentry  code        character (" + wiring.source + ")\n";
    for (std::size_t i = 0; i < wiring.entries.size(); ++i) {
        const LearnedEntry& entry = wiring.entries[i];
        std::string number = std::to_string(i + 1);
        std::string written = printable(entry.entry.written);
        // The number is set right in five columns and the code left in twelve, under the heading:
        // "0x3F" gets eight spaces. The sizes are compared before subtracting because they are
        // unsigned and would wrap; a code of twelve or more still gets one space.
        text += std::string(number.size() < 5 ? 5 - number.size() : 0, ' ') + number + "  " + written
            + std::string(written.size() < 12 ? 12 - written.size() : 1, ' ') + characterText(entry.character)
            + (entry.withPoint ? " with its point" : "")
            + (entry.likelyWrong()                      ? "  likely wrong"
                   : entry.verdict == Verdict::ownShape ? "  its own shape"
                                                        : "")
            + "\n";
    }
    // An entry has one verdict, so it cannot appear in both lists.
    const std::vector<std::string> wrong = misfitLines(wiring);
    const std::vector<std::string> own = ownShapeLines(wiring);
    if (wrong.empty() && own.empty())
        text += "\nEvery entry fits a shape of its character.\n";
    if (!own.empty()) {
        text += "\n" + entriesWord(own.size()) + (own.size() == 1 ? " is" : " are")
            + " drawn as the table's font draws " + (own.size() == 1 ? "its character" : "their characters")
            + ", fitting no shape known here but like no mistake either:\n";
        for (const std::string& line : own)
            text += "  " + line + "\n";
    }
    if (!wrong.empty()) {
        text += "\n" + entriesWord(wrong.size())
            + (wrong.size() == 1 ? " fits no shape of its character and looks like a mistake:\n"
                                 : " fit no shape of their characters and look like mistakes:\n");
        for (const std::string& line : wrong)
            text += "  " + line + "\n";
    }
    return text;
}

namespace {

std::string entryLine(const LearnedWiring& wiring, std::size_t index, const std::string& what)
{
    const LearnedEntry& entry = wiring.entries[index];
    return printable(wiring.tableName) + " " + entryPlace(entry, index) + ", taken for "
        + characterText(entry.character) + ": " + what;
}

} // namespace

// One line for each likely mistake, in table order; empty if there are none.
std::vector<std::string> misfitLines(const LearnedWiring& wiring)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < wiring.entries.size(); ++i)
        if (wiring.entries[i].likelyWrong())
            lines.push_back(entryLine(wiring, i, howItDiffers(wiring, wiring.entries[i])));
    return lines;
}

// Needs no look at mistake, since judge sets that together with likelyWrong alone; the differing
// segments say all there is.
std::vector<std::string> ownShapeLines(const LearnedWiring& wiring)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < wiring.entries.size(); ++i)
        if (wiring.entries[i].verdict == Verdict::ownShape)
            lines.push_back(entryLine(
                wiring, i, "its own shape (" + segmentsDiffering(*wiring.layout, wiring.entries[i].fit) + ")"));
    return lines;
}

} // namespace codes::wiring
