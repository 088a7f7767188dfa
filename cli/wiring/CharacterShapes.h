#pragma once

#include "cli/segments/Segments.h"

#include <array>
#include <span>
#include <vector>

namespace codes::wiring {

// The shapes each character may take on a board of one layout, as the
// segments lit in the layout's natural bits: the built-in one first, then,
// for a letter, the built-in one of its other case, then the layout's
// variants. A character is a Windows-1251 byte.
class ShapeBook {
public:
    explicit ShapeBook(const SegmentLayout& layout);

    // Empty for a character without a built-in shape.
    std::span<const Code> shapesOf(unsigned char character) const { return shapes_[character]; }

private:
    std::array<std::vector<Code>, 256> shapes_;
};

} // namespace codes::wiring
