#pragma once

#include <cstdint>
#include <span>

// The built-in glyphs of 14- and 16-segment alphanumeric indicators. H, I
// and J are the upper diagonal, vertical and diagonal between the top bar and
// the middle bars, K, L and M the lower ones, each from the centre outwards
// (H to the upper-left corner, M to the lower-right one). G1 is the left half
// of the middle bar; on 16 segments A1 and D1 are the left halves of the top
// and bottom bars.
namespace codes::glyphs {

// Kernel order: A B C D E F G1 G2 H I J K L M at bits 0..13, DP at bit 14.
namespace seg14 {
enum : std::uint32_t {
    A = 1u << 0, B = 1u << 1, C = 1u << 2, D = 1u << 3,
    E = 1u << 4, F = 1u << 5, G1 = 1u << 6, G2 = 1u << 7, H = 1u << 8, I = 1u << 9,
    J = 1u << 10, K = 1u << 11, L = 1u << 12, M = 1u << 13, DP = 1u << 14
};
}

// A1 A2 B C D1 D2 E F G1 G2 H I J K L M at bits 0..15, DP at bit 16.
namespace seg16 {
enum : std::uint32_t {
    A1 = 1u << 0, A2 = 1u << 1, B = 1u << 2, C = 1u << 3,
    D1 = 1u << 4, D2 = 1u << 5, E = 1u << 6, F = 1u << 7, G1 = 1u << 8, G2 = 1u << 9,
    H = 1u << 10, I = 1u << 11, J = 1u << 12, K = 1u << 13, L = 1u << 14, M = 1u << 15,
    DP = 1u << 16
};
}

struct Glyph {
    char32_t character;
    std::uint32_t segments;
};

// Printable ASCII and the Russian alphabet (Ё and ё included), one row per
// character, sorted by character.
std::span<const Glyph> glyphs14();
std::span<const Glyph> glyphs16();

} // namespace codes::glyphs
