#pragma once

#include "cli/segments/Segments.h"

#include <vector>

namespace codes {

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

} // namespace codes
