/*
 * Translates between segment names and bits, for bit orders and for single codes. Parsing an order
 * splits the text into names, looks each up in the layout and fills the order from its highest bit
 * down. Writing an order walks the bits the same way, so an order that was parsed comes back as
 * text that parses to the same order.
 */
#include "cli/segments/Segments.h"

#include "cli/io/HelpText.h"
#include "runtime/CodeText.h"

#include <algorithm>

namespace codes {

namespace {

std::string upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::vector<std::string> splitNames(const SegmentLayout& layout, std::string_view text)
{
    std::vector<std::string> names;
    // Where letters are allowed, a text without a comma is cut into one name a character, so
    // "HGFEDCBA" gives eight.
    if (!layout.lettersOrder.empty() && text.find(',') == std::string_view::npos) {
        for (const char c : text)
            names.emplace_back(1, c);
        return names;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // After the last comma the find gives npos, and the huge count left by the subtraction
        // makes substr take the rest. An empty text yields one empty name.
        names.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return names;
        start = comma + 1;
    }
}

} // namespace

int SegmentLayout::segmentNamed(std::string_view name) const
{
    // The layouts' names are in upper case, so raising the wanted one lets "g1" find G1.
    const std::string wanted = upper(name);
    const auto at = std::find(names.begin(), names.end(), wanted);
    return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

std::string SegmentLayout::namesOf(Code segments) const
{
    std::string text;
    for (std::size_t s = 0; s < names.size(); ++s)
        if (segments >> s & 1)
            text += (text.empty() ? "" : " ") + std::string(names[s]);
    return text;
}

std::string layoutCounts(std::string_view defaultMark, std::string_view afterEach)
{
    std::vector<std::string> counts;
    for (const SegmentLayout& layout : segmentLayouts())
        counts.push_back(std::to_string(layout.count) + std::string(afterEach)
                         + std::string(counts.empty() ? defaultMark : ""));
    return wordList(counts, "or");
}

BitOrder BitOrder::natural(const SegmentLayout& layout)
{
    BitOrder order;
    for (std::size_t bit = 0; bit < layout.names.size(); ++bit)
        order.segmentOfBit.push_back(static_cast<int>(bit));
    return order;
}

std::variant<BitOrder, std::string> parseBitOrder(const SegmentLayout& layout, std::string_view text)
{
    const std::vector<std::string> names = splitNames(layout, text);
    // A Code has 32 bits, and BitOrder::apply shifts by the bit's index, so a longer order could
    // not be applied.
    if (names.size() > 32)
        return "it has " + std::to_string(names.size()) + " bits, more than 32";
    BitOrder order;
    order.segmentOfBit.resize(names.size(), -1);
    std::vector<bool> seen(layout.names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "-")
            continue;
        const int segment = layout.segmentNamed(names[i]);
        if (segment < 0)
            return "no segment is named '" + names[i] + "'";
        if (seen[static_cast<std::size_t>(segment)])
            return "segment " + std::string(layout.names[static_cast<std::size_t>(segment)]) + " is named twice";
        seen[static_cast<std::size_t>(segment)] = true;
        // The text starts at the highest bit: of eight names the first goes to bit 7 and the last
        // to bit 0.
        order.segmentOfBit[names.size() - 1 - i] = segment;
    }
    // The point is the last name, so stopping one short lets an order leave it out.
    for (std::size_t segment = 0; segment + 1 < seen.size(); ++segment)
        if (!seen[segment])
            return "segment " + std::string(layout.names[segment]) + " is missing";
    return order;
}

std::string orderText(const SegmentLayout& layout, const BitOrder& order)
{
    std::string text;
    // The form without commas needs as many bits as the layout has names and none idle; a
    // 7-segment order without its point gets commas.
    const bool letters = !layout.lettersOrder.empty() && order.segmentOfBit.size() == layout.names.size()
        && std::find(order.segmentOfBit.begin(), order.segmentOfBit.end(), -1) == order.segmentOfBit.end();
    for (std::size_t i = order.segmentOfBit.size(); i-- > 0;) {
        const int segment = order.segmentOfBit[i];
        if (!letters && !text.empty())
            text += ',';
        text += segment < 0 ? std::string_view("-") : layout.names[static_cast<std::size_t>(segment)];
    }
    return text;
}

std::string hexDigits(Code code, int width)
{
    std::string digits(static_cast<std::size_t>(width / 4), '0');
    // Fills from the last digit back, four bits a step; 0x3F at width 8 gives "3F", and bits above
    // the width are dropped.
    for (std::size_t i = digits.size(); i-- > 0; code >>= 4)
        digits[i] = rt::upperHexDigits[code & 0xF];
    return digits;
}

} // namespace codes
