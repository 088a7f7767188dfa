/*
 * Turns written codes back into lit segments and says where on a grid each segment is drawn. The
 * constructor inverts the bit order once, so a later lit() is a lookup and a bit test. The cell
 * tables number segments as the layout does, so a cell given to lit() must come from cellsOf() for
 * the picture's own layout.
 */
#include "cli/DigitPicture.h"

namespace codes {

namespace {

// 7 segments: A B C D E F G, and H the point.
constexpr Cell cells7[] = {
    {0, 1, Stroke::across, {0, -1}}, {1, 2, Stroke::down, {1, -1}}, {3, 2, Stroke::down, {2, -1}},
    {4, 1, Stroke::across, {3, -1}}, {3, 0, Stroke::down, {4, -1}}, {1, 0, Stroke::down, {5, -1}},
    {2, 1, Stroke::across, {6, -1}}, {4, 3, Stroke::point, {7, -1}},
};

// 14 segments: A=0 B C D E F G1=6 G2=7 H=8 I J K L M=13, DP=14.
constexpr Cell cells14[] = {
    {0, 1, Stroke::across, {0, -1}}, {0, 2, Stroke::across, {0, -1}}, {0, 3, Stroke::across, {0, -1}},
    {1, 4, Stroke::down, {1, -1}},   {3, 4, Stroke::down, {2, -1}},   {4, 1, Stroke::across, {3, -1}},
    {4, 2, Stroke::across, {3, -1}}, {4, 3, Stroke::across, {3, -1}}, {3, 0, Stroke::down, {4, -1}},
    {1, 0, Stroke::down, {5, -1}},   {2, 1, Stroke::across, {6, -1}}, {2, 2, Stroke::across, {6, 7}},
    {2, 3, Stroke::across, {7, -1}}, {1, 1, Stroke::fall, {8, -1}},   {1, 2, Stroke::down, {9, -1}},
    {1, 3, Stroke::rise, {10, -1}},  {3, 1, Stroke::rise, {11, -1}},  {3, 2, Stroke::down, {12, -1}},
    {3, 3, Stroke::fall, {13, -1}},  {4, 5, Stroke::point, {14, -1}},
};

// 16 segments: A1=0 A2 B C D1 D2 E F G1=8 G2 H=10 I J K L M=15, DP=16.
constexpr Cell cells16[] = {
    {0, 1, Stroke::across, {0, -1}}, {0, 2, Stroke::across, {0, 1}},  {0, 3, Stroke::across, {1, -1}},
    {1, 4, Stroke::down, {2, -1}},   {3, 4, Stroke::down, {3, -1}},   {4, 1, Stroke::across, {4, -1}},
    {4, 2, Stroke::across, {4, 5}},  {4, 3, Stroke::across, {5, -1}}, {3, 0, Stroke::down, {6, -1}},
    {1, 0, Stroke::down, {7, -1}},   {2, 1, Stroke::across, {8, -1}}, {2, 2, Stroke::across, {8, 9}},
    {2, 3, Stroke::across, {9, -1}}, {1, 1, Stroke::fall, {10, -1}},  {1, 2, Stroke::down, {11, -1}},
    {1, 3, Stroke::rise, {12, -1}},  {3, 1, Stroke::rise, {13, -1}},  {3, 2, Stroke::down, {14, -1}},
    {3, 3, Stroke::fall, {15, -1}},  {4, 5, Stroke::point, {16, -1}},
};

} // namespace

// The layout is kept by reference and must outlive the picture; the order is read only here. A
// segment left at -1 is never lit, on a common anode too.
DigitPicture::DigitPicture(const SegmentLayout& layout, const BitOrder& order, bool anode)
    : layout_(layout), bitOfSegment_(layout.names.size(), -1), anode_(anode)
{
    // If segmentOfBit[0] is 7, bitOfSegment_[7] becomes 0. A negative entry is a bit without a
    // segment and must be skipped, or it would index outside the vector.
    for (std::size_t bit = 0; bit < order.segmentOfBit.size(); ++bit)
        if (order.segmentOfBit[bit] >= 0)
            bitOfSegment_[static_cast<std::size_t>(order.segmentOfBit[bit])] = static_cast<int>(bit);
}

// The first segment is looked up unchecked, so it must be a real one; only the second may be -1.
// The centre cell of 14 segments, {6, 7}, is lit when either half of the middle bar is.
bool DigitPicture::lit(Code written, const Cell& cell) const
{
    return lit(written, cell.segments[0]) || (cell.segments[1] >= 0 && lit(written, cell.segments[1]));
}

// A count other than 7 or 14 gets the 16-segment cells. The span views a constant array, so it
// stays valid for the whole run.
std::span<const Cell> cellsOf(const SegmentLayout& layout)
{
    if (layout.count == 7)
        return cells7;
    return layout.count == 14 ? std::span<const Cell>(cells14) : std::span<const Cell>(cells16);
}

// One more than the highest column in the cells: the point is in column 3 on 7 segments and in
// column 5 on the others.
int gridColumns(const SegmentLayout& layout) { return layout.count == 7 ? 4 : 6; }

} // namespace codes
