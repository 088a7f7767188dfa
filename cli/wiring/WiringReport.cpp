#include "cli/wiring/WiringReport.h"

#include "cli/io/Printable.h"
#include "cli/segments/Profiles.h"
#include "runtime/Cp1251.h"

#include <algorithm>
#include <variant>

namespace codes::wiring {

namespace {

std::string characterText(int character)
{
    if (character < 0)
        return "?";
    if (character <= 32 || character == 127)
        return "(" + std::to_string(character) + ")";
    return printable(rt::utf8FromCp1251(std::string(1, static_cast<char>(character))));
}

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
    while (shorter.width() != order.width())
        shorter.segmentOfBit.push_back(-1);
    return shorter;
}

std::string segmentsOption(const LearnedWiring& wiring)
{
    return wiring.layout == &segmentLayouts().front() ? "" : "--segments " + std::to_string(wiring.layout->count) + " ";
}

std::string profileMatching(const LearnedWiring& wiring)
{
    for (const Profile& profile : profiles()) {
        if (profile.segments != wiring.layout->count)
            continue;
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
    for (std::size_t i = bits.size(); i-- > 0;)
        text += (text.empty() ? "" : ",")
            + std::string(bits[i] >= 0 ? wiring.layout->names[static_cast<std::size_t>(bits[i])] : "?");
    return text;
}

std::string howItDiffers(const LearnedWiring& wiring, const LearnedEntry& entry)
{
    const SegmentLayout& layout = *wiring.layout;
    std::vector<std::string> parts;
    if (entry.fit.tooFew)
        parts.push_back(layout.namesOf(entry.fit.tooFew) + " dark");
    if (entry.fit.tooMany)
        parts.push_back(layout.namesOf(entry.fit.tooMany) + " lit too");
    for (int bit = 0; bit < 32; ++bit)
        if (entry.fit.strayBits >> bit & 1) {
            const bool set = (entry.entry.value >> bit & 1) != 0;
            parts.push_back("bit " + std::to_string(bit) + (set ? " set" : " clear") + ", which carries nothing and is "
                            + (set ? "clear" : "set") + " in the other entries");
        }
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i ? "; " : "") + parts[i];
    return text;
}

std::string entryPlace(const LearnedEntry& entry, std::size_t index)
{
    return "entry " + std::to_string(index + 1) + " (" + printable(entry.entry.written) + " at line "
        + std::to_string(entry.entry.line) + ", column " + std::to_string(entry.entry.column) + ")";
}

} // namespace

std::string sameWiringOptions(const LearnedWiring& wiring)
{
    const std::string order = orderText(*wiring.layout, trimmed(wiring.order));
    if (!std::holds_alternative<BitOrder>(parseBitOrder(*wiring.layout, order)))
        return {};
    return segmentsOption(wiring) + "--order " + order + (wiring.anode ? " --anode" : "");
}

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
    if (wiring.unlearned & ~layout.point() || (wiring.unlearned && options.empty()))
        text += "The table never lights " + layout.namesOf(wiring.unlearned)
            + ": codes that need them are refused until a table with letters (a font from 32, say) shows them.\n";
    else if (wiring.unlearned)
        text += "The table never lights the point " + layout.namesOf(wiring.unlearned)
            + (std::count(wiring.order.segmentOfBit.begin(), wiring.order.segmentOfBit.end(), -1) == 0
                   ? ", and no bit is left for it"
                   : ", nor tells which of the bits left carries it")
            + ": codes that light it are refused.\n";

    text += "\nentry  code        character\n";
    for (std::size_t i = 0; i < wiring.entries.size(); ++i) {
        const LearnedEntry& entry = wiring.entries[i];
        std::string number = std::to_string(i + 1);
        std::string written = printable(entry.entry.written);
        text += std::string(number.size() < 5 ? 5 - number.size() : 0, ' ') + number + "  " + written
            + std::string(written.size() < 12 ? 12 - written.size() : 1, ' ') + characterText(entry.character)
            + (entry.fits() ? "" : "  fits no shape of it") + "\n";
    }
    const std::vector<std::string> misfits = misfitLines(wiring);
    if (misfits.empty()) {
        text += "\nEvery entry fits a shape of its character.\n";
    } else {
        text += "\n" + std::to_string(misfits.size()) + (misfits.size() == 1 ? " entry fits" : " entries fit")
            + " no shape of its character:\n";
        for (const std::string& line : misfits)
            text += "  " + line + "\n";
    }
    return text;
}

std::vector<std::string> misfitLines(const LearnedWiring& wiring)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < wiring.entries.size(); ++i) {
        const LearnedEntry& entry = wiring.entries[i];
        if (!entry.fits())
            lines.push_back(printable(wiring.tableName) + " " + entryPlace(entry, i) + ", taken for "
                            + characterText(entry.character) + ": " + howItDiffers(wiring, entry));
    }
    return lines;
}

} // namespace codes::wiring
