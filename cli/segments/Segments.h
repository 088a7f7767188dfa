#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace codes {

// A segment code: one bit per segment, at most 32 of them.
using Code = std::uint32_t;

// Upper-case hexadecimal digits of a code, as many as the width needs.
std::string hexDigits(Code code, int width);

// Where a segment is drawn in a digit, on a grid of cells: a cell is lit
// when any of its segments is. A bar split in two shares its middle cell.
enum class Stroke { across, down, fall, rise, point };
struct Cell {
    int row, column;
    Stroke stroke;
    Code segments; // bits of the layout's codes
};

// A cell as a layout's row writes it: its segments by name, parted by spaces.
struct NamedCell {
    int row, column;
    Stroke stroke;
    std::string_view segments;
};

// A built-in glyph: the segments it lights by name, parted by spaces.
struct GlyphShape {
    char32_t character;
    std::string_view segments;
};
using GlyphShapes = std::span<const GlyphShape> (*)();

// Whether half is one of the two halves, 1 and 2, of the bar whole names.
constexpr bool isHalfOf(std::string_view half, std::string_view whole)
{
    return half.size() == whole.size() + 1 && half.starts_with(whole) && (half.back() == '1' || half.back() == '2');
}

// The bits of the segments a list names, parted by spaces. Where a layout
// splits a bar in two (A1 and A2), the whole bar's name (A) lights both
// halves; where it does not, a half's name lights the whole bar. Throws
// std::invalid_argument for a name the layout lacks (at compile time, a
// build error).
constexpr Code segmentsNamed(std::span<const std::string_view> names, std::string_view list)
{
    Code bits = 0;
    while (!list.empty()) {
        const std::size_t space = list.find(' ');
        const std::string_view name = list.substr(0, space);
        list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
        Code exact = 0, halves = 0, whole = 0;
        for (std::size_t bit = 0; bit < names.size(); ++bit) {
            const Code segment = Code{1} << bit;
            exact |= names[bit] == name ? segment : 0;
            halves |= isHalfOf(names[bit], name) ? segment : 0;
            whole |= isHalfOf(name, names[bit]) ? segment : 0;
        }
        const Code named = exact != 0 ? exact : halves != 0 ? halves : whole;
        if (named == 0)
            throw std::invalid_argument("no segment is named " + std::string(name));
        bits |= named;
    }
    return bits;
}

// The segments of one kind of indicator, everything that differs from one
// count to another: one row of the table in SegmentLayouts.cpp.
struct SegmentLayout {
    // In the order of the bits of the codes in its tables; the point last.
    std::span<const std::string_view> names;
    // The segments drawn with their names, for --help: the parts, one
    // after another.
    std::span<const std::string_view> drawing;
    // The digit's picture, for the formats that draw it and for the turned
    // and mirrored digit.
    std::span<const Cell> cells;
    // The built-in glyphs: the shapes, then those redrawn for this layout.
    GlyphShapes glyphs = nullptr;
    GlyphShapes redrawn = nullptr;
    // Other shapes a board's own table may give a character, beside the
    // built-in one.
    GlyphShapes variants = nullptr;
    // The window's own indicator: its built-in tables are the window's
    // resources, for common cathode and common anode, and its code texts are
    // the window's ("$3F,", nothing wider), copied as they stand.
    std::string_view windowTables[2] = {};
    // When an order may be written as one letter a bit without commas: what
    // it must be, for the error.
    std::string_view lettersOrder = {};

    // Made from the row by SegmentLayouts.cpp.
    int count = 0; // the point not counted
    int gridRows = 0, gridColumns = 0;
    // Index: a segment's bit; value: the bit of the segment at its place on
    // the digit turned half a turn or mirrored left to right. The point and
    // the bits above the segments map to themselves.
    std::array<std::uint8_t, 32> turned{}, mirrored{};

    // Every segment, the point included.
    constexpr Code all() const { return names.size() >= 32 ? ~Code{0} : (Code{1} << names.size()) - 1; }
    constexpr Code point() const { return Code{1} << (names.size() - 1); }
    // The segment's bit in a table's code, or -1 for a name the layout lacks.
    int segmentNamed(std::string_view name) const;
    // The names of the segments, parted by spaces.
    std::string namesOf(Code segments) const;
    bool isWindowsOwn() const { return !windowTables[0].empty(); }
};

// Every layout, the default first.
std::span<const SegmentLayout> segmentLayouts();
// The layout of that many segments, or nullptr.
const SegmentLayout* segmentLayout(int count);
// The counts of the layouts in words, "7, 14 or 16", each followed by
// afterEach ("7-, 14- or 16-" for "-"), the default's by the mark too.
std::string layoutCounts(std::string_view defaultMark, std::string_view afterEach = "");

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
    friend bool operator==(const BitOrder&, const BitOrder&) = default;
};

// An order as --order writes it, highest bit first: segment names separated
// by commas, "-" for a bit that carries nothing; where the layout allows,
// one letter a bit without commas. Every segment but the point appears once.
// The error says what is wrong.
std::variant<BitOrder, std::string> parseBitOrder(const SegmentLayout& layout, std::string_view text);

// An order written back as --order takes it.
std::string orderText(const SegmentLayout& layout, const BitOrder& order);

} // namespace codes
