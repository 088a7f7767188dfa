/*
 * Moves the segments of a code to where they land when the digit is turned or mirrored. Constant
 * tables, one per layout and move, give each segment's destination bit; moved() gets its table
 * from segmentImages() and rebuilds the code through it, bit by bit.
 */
#include "cli/SegmentMoves.h"

namespace codes {

namespace {

using Images = std::array<std::uint8_t, 16>;

// Bit numbers of the segments, by the layouts in SegmentMoves.h.
namespace s7 { enum : std::uint8_t { A, B, C, D, E, F, G }; }
namespace s14 { enum : std::uint8_t { A, B, C, D, E, F, G1, G2, H, I, J, K, L, M }; }
namespace s16 { enum : std::uint8_t { A1, A2, B, C, D1, D2, E, F, G1, G2, H, I, J, K, L, M }; }

// Index: a segment; value: the segment at its place on the moved digit.
constexpr Images turned7{s7::D, s7::E, s7::F, s7::A, s7::B, s7::C, s7::G, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr Images mirrored7{s7::A, s7::F, s7::E, s7::D, s7::C, s7::B, s7::G, 7, 8, 9, 10, 11, 12, 13, 14, 15};

constexpr Images turned14{s14::D, s14::E, s14::F, s14::A, s14::B, s14::C, s14::G2, s14::G1,
                          s14::M, s14::L, s14::K, s14::J, s14::I, s14::H, 14, 15};
constexpr Images mirrored14{s14::A, s14::F, s14::E, s14::D, s14::C, s14::B, s14::G2, s14::G1,
                            s14::J, s14::I, s14::H, s14::M, s14::L, s14::K, 14, 15};

// The half bars trade halves too: a turn takes A1 to D2 and A2 to D1, where the smaller layouts
// take A to D whole.
constexpr Images turned16{s16::D2, s16::D1, s16::E, s16::F, s16::A2, s16::A1, s16::B, s16::C,
                          s16::G2, s16::G1, s16::M, s16::L, s16::K, s16::J, s16::I, s16::H};
constexpr Images mirrored16{s16::A2, s16::A1, s16::F, s16::E, s16::D2, s16::D1, s16::C, s16::B,
                            s16::G2, s16::G1, s16::J, s16::I, s16::H, s16::M, s16::L, s16::K};

} // namespace

std::array<std::uint8_t, 16> segmentImages(unsigned segments, Move move)
{
    const bool turn = move == Move::Rotate180;
    switch (segments) {
    case 14:
        return turn ? turned14 : mirrored14;
    case 16:
        return turn ? turned16 : mirrored16;
    // Any count but 14 and 16 gets the 7-segment tables.
    default:
        return turn ? turned7 : mirrored7;
    }
}

std::uint32_t moved(std::uint32_t code, unsigned segments, Move move)
{
    const Images images = segmentImages(segments, move);
    const std::uint32_t segmentBits = (1u << segments) - 1;
    // The bits above the segments are copied first, so the point survives: with 7 segments, 0x86
    // (B, C and the point) turned gives 0x30 for E and F plus 0x80, so 0xB0.
    std::uint32_t result = code & ~segmentBits;
    for (unsigned bit = 0; bit < segments; ++bit)
        if (code & (1u << bit))
            result |= 1u << images[bit];
    return result;
}

} // namespace codes
