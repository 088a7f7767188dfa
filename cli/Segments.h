#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace codes {

// A segment code: one bit per segment, at most 32 of them.
using Code = std::uint32_t;

// The segments of one kind of indicator, named in the order of the bits of
// the codes in its tables; the point comes last.
struct SegmentLayout {
    int count; // 7, 14 or 16, the point not counted
    std::span<const std::string_view> names;
    // The segments drawn with their names, for --help.
    std::string_view drawing;

    // Every segment, the point included.
    Code all() const { return names.size() >= 32 ? ~Code{0} : (Code{1} << names.size()) - 1; }
    Code point() const { return Code{1} << (names.size() - 1); }
    // The segment's bit in a table's code, or -1 for a name the layout lacks.
    int segmentNamed(std::string_view name) const;
};

// The layout of 7, 14 or 16 segments, or nullptr for any other count.
const SegmentLayout* segmentLayout(int count);
std::span<const int> segmentCounts();

// Which segment each bit of a written code carries (bit 0 first; -1 for a
// bit that carries nothing), and so how wide written codes are.
struct BitOrder {
    std::vector<int> segmentOfBit;

    // 8, 16 or 32: the narrowest that holds every bit.
    int width() const { return segmentOfBit.size() <= 8 ? 8 : segmentOfBit.size() <= 16 ? 16 : 32; }
    // A table's code as written.
    Code apply(Code code) const
    {
        Code out = 0;
        for (std::size_t bit = 0; bit < segmentOfBit.size(); ++bit)
            if (segmentOfBit[bit] >= 0 && (code >> segmentOfBit[bit] & 1))
                out |= Code{1} << bit;
        return out;
    }
    // Every bit as the table has it, the point included.
    static BitOrder natural(const SegmentLayout& layout);
    bool isNatural() const;
    friend bool operator==(const BitOrder&, const BitOrder&) = default;
};

// An order as --order writes it, highest bit first: segment names separated
// by commas, "-" for a bit that carries nothing; for 7 segments also eight
// letters A to H without commas. Every segment but the point appears once.
// The error says what is wrong.
std::variant<BitOrder, std::string> parseBitOrder(const SegmentLayout& layout, std::string_view text);

// An order written back as --order takes it.
std::string orderText(const SegmentLayout& layout, const BitOrder& order);

} // namespace codes
