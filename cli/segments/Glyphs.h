#pragma once

#include "cli/segments/Segments.h"

#include <span>
#include <vector>

// The built-in glyphs of the alphanumeric indicators, named by the segments
// of their layout (see SegmentLayouts.cpp). H, I and J are the upper
// diagonal, vertical and diagonal between the top bar and the middle bars,
// K, L and M the lower ones, each from the centre outwards (H to the
// upper-left corner, M to the lower-right one). G1 is the left half of the
// middle bar; on 16 segments A1 and D1 are the left halves of the top and
// bottom bars.
namespace codes::glyphs {

// Printable ASCII and the Russian alphabet (Ё and ё included), one row per
// character, sorted by character; 16 segments draw them with their bars
// split, but for the few redrawn with half bars.
std::span<const GlyphShape> fourteenSegments();
std::span<const GlyphShape> sixteenSegmentsRedrawn();

// Shapes other than the built-in ones that boards' own tables commonly give
// a digit (a 6 without its top bar, a 7 with its upper left bar, ...): a
// table learned from takes any of them.
std::span<const GlyphShape> sevenSegmentVariants();
std::span<const GlyphShape> alphanumericVariants();

struct Glyph {
    char32_t character;
    Code segments;
};

// The layout's glyphs as codes in its natural order, its redrawn ones in
// place of the others; none for a layout without glyphs.
std::vector<Glyph> glyphsOf(const SegmentLayout& layout);

} // namespace codes::glyphs
