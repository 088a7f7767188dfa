/*
 * Turns or mirrors a code by sending each lit segment's bit through the layout's ready image
 * table.
 */
#include "cli/segments/SegmentMoves.h"

namespace codes {

Code moved(Code code, const SegmentLayout& layout, Move move)
{
    const auto& images = move == Move::Rotate180 ? layout.turned : layout.mirrored;
    // The point is the highest named bit, so one less masks the segments below it: 0x80 gives
    // 0x7F.
    const Code segmentBits = layout.point() - 1;
    Code result = code & ~segmentBits;
    for (std::size_t bit = 0; bit + 1 < layout.names.size(); ++bit)
        if (code >> bit & 1)
            result |= Code{1} << images[bit];
    return result;
}

} // namespace codes
