#pragma once

#include "cli/Segments.h"

#include <span>
#include <vector>

namespace codes {

// Where each segment is drawn in a digit, on a grid of cells: a cell is
// lit when any of its segments is.
enum class Stroke { across, down, fall, rise, point };
struct Cell {
    int row, column;
    Stroke stroke;
    int segments[2]; // bits of the layout's codes; -1 when only one
};

// Which segments a written code lights: its bits mapped back through the
// order to segments, a clear bit lit on a common-anode indicator. A segment
// the order does not carry is never lit.
class DigitPicture {
public:
    DigitPicture(const SegmentLayout& layout, const BitOrder& order, bool anode);

    const SegmentLayout& layout() const { return layout_; }
    bool lit(Code written, int segment) const
    {
        const int bit = bitOfSegment_[static_cast<std::size_t>(segment)];
        return bit >= 0 && (((written >> bit) & 1) != 0) != anode_;
    }

    // Whether any segment of the cell is lit.
    bool lit(Code written, const Cell& cell) const;

private:
    const SegmentLayout& layout_;
    std::vector<int> bitOfSegment_;
    bool anode_;
};

std::span<const Cell> cellsOf(const SegmentLayout& layout);
// The grid's size: five rows; columns as the layout needs.
inline constexpr int gridRows = 5;
int gridColumns(const SegmentLayout& layout);

} // namespace codes
