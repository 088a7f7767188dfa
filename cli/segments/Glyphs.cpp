/*
 * Turns a layout's glyph shapes, written as segment names, into codes, looking each character of
 * the base list up among the redrawn shapes.
 */
#include "cli/segments/Glyphs.h"

#include <algorithm>

namespace codes::glyphs {

std::vector<Glyph> glyphsOf(const SegmentLayout& layout)
{
    std::vector<Glyph> glyphs;
    if (!layout.glyphs)
        return glyphs;
    const std::span<const GlyphShape> redrawn = layout.redrawn ? layout.redrawn() : std::span<const GlyphShape>();
    for (const GlyphShape& shape : layout.glyphs()) {
        // A redrawn shape counts only for a character the base list also has, so the result keeps
        // that list's order and length.
        const auto again = std::find_if(redrawn.begin(), redrawn.end(),
                                        [&](const GlyphShape& other) { return other.character == shape.character; });
        const GlyphShape& drawn = again != redrawn.end() ? *again : shape;
        glyphs.push_back({shape.character, segmentsNamed(layout.names, drawn.segments)});
    }
    return glyphs;
}

} // namespace codes::glyphs
