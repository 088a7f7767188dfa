#pragma once

#include <array>
#include <cstdint>

namespace codes {

// Codes in the natural bit order of their segment count: 7 segments A to G
// at bits 0-6 and the point at bit 7; 14 in the kernel's order A B C D E F
// G1 G2 H I J K L M at bits 0-13 and DP at 14; 16 as A1 A2 B C D1 D2 E F G1
// G2 H I J K L M at bits 0-15 and DP at 16.
enum class Move { Rotate180, Mirror };

// Each segment's bit moved to the bit of the segment that lies where it
// lands on the digit turned half a turn or mirrored left to right. The
// point has no counterpart on a turned or mirrored digit: its bit, and any
// bit above the segments, stays where it is.
std::uint32_t moved(std::uint32_t code, unsigned segments, Move move);

// Where each segment bit goes: the table moved() applies, for a count of
// 7, 14 or 16 segments (unused places map to themselves).
std::array<std::uint8_t, 16> segmentImages(unsigned segments, Move move);

} // namespace codes
