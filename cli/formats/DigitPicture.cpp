/*
 * Inverts the bit order once, so that a segment's bit can be looked up directly each time a digit
 * is tested; the layout is held by reference and must outlive the picture.
 */
#include "cli/formats/DigitPicture.h"

namespace codes {

DigitPicture::DigitPicture(const SegmentLayout& layout, const BitOrder& order, bool anode)
    : layout_(layout), bitOfSegment_(layout.names.size(), -1), anode_(anode)
{
    // Negative entries are bits that carry no segment.
    for (std::size_t bit = 0; bit < order.segmentOfBit.size(); ++bit)
        if (order.segmentOfBit[bit] >= 0)
            bitOfSegment_[static_cast<std::size_t>(order.segmentOfBit[bit])] = static_cast<int>(bit);
}

bool DigitPicture::lit(Code written, const Cell& cell) const
{
    for (std::size_t segment = 0; segment < bitOfSegment_.size(); ++segment)
        if ((cell.segments >> segment & 1) && lit(written, static_cast<int>(segment)))
            return true;
    return false;
}

} // namespace codes
