#pragma once

#include "cli/segments/Segments.h"

#include <array>
#include <span>
#include <vector>

namespace codes::wiring {

// How firmly fonts agree on a character's shape, which tells how an entry
// that fits none of its shapes is taken.
enum class Firmness {
    // A digit: every font draws it one of a few ways, and any other shape is
    // a mistake.
    fixed,
    // A letter drawn much alike everywhere: its entry is taken for a mistake
    // only where the mistake shows (another character's code, a bit moved,
    // two entries swapped, a stray bit), else for its font's own shape.
    usual,
    // A character each font draws its own way (the letters a 7-segment digit
    // draws badly, punctuation, the diagonals of 14 and 16 segments): only
    // two entries swapped or a stray bit tell a mistake.
    loose,
};

// The shapes each character may take on a board of one layout, as the
// segments lit in the layout's natural bits: the built-in one first, then,
// for a letter, the built-in one of its other case, then the layout's
// variants. A character is a Windows-1251 byte.
class ShapeBook {
public:
    explicit ShapeBook(const SegmentLayout& layout);

    // Empty for a character without a built-in shape.
    std::span<const Code> shapesOf(unsigned char character) const { return shapes_[character]; }
    // The same shapes with the point lit too: the character with its point.
    std::span<const Code> shapesWithPointOf(unsigned char character) const { return withPoint_[character]; }
    Firmness firmnessOf(unsigned char character) const { return firmness_[character]; }

private:
    std::array<std::vector<Code>, 256> shapes_, withPoint_;
    std::array<Firmness, 256> firmness_{};
};

} // namespace codes::wiring
