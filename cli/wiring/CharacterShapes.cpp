#include "cli/wiring/CharacterShapes.h"

#include "cli/table/CodeTable.h"
#include "runtime/Cp1251.h"

#include <algorithm>

namespace codes::wiring {

namespace {

// The same letter in the other case, in Windows-1251, or -1.
int otherCase(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0))
        return c - 0x20;
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF))
        return c + 0x20;
    if (c == 0xA8 || c == 0xB8) // Ё and ё
        return c ^ 0x10;
    return -1;
}

void add(std::vector<Code>& shapes, Code shape)
{
    if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end())
        shapes.push_back(shape);
}

} // namespace

ShapeBook::ShapeBook(const SegmentLayout& layout)
{
    const CodeTable table = builtInTable(layout, false);
    const std::array<std::int32_t, 256> rowOfByte = table.rowOfByte();
    std::array<std::optional<Code>, 256> builtIn;
    for (std::size_t c = 0; c < 256; ++c)
        if (rowOfByte[c] >= 0)
            builtIn[c] = table.codes[static_cast<std::size_t>(rowOfByte[c])];
    for (std::size_t c = 0; c < 256; ++c) {
        if (!builtIn[c])
            continue;
        add(shapes_[c], *builtIn[c]);
        const int other = otherCase(static_cast<unsigned char>(c));
        if (other >= 0 && builtIn[static_cast<std::size_t>(other)])
            add(shapes_[c], *builtIn[static_cast<std::size_t>(other)]);
    }
    if (layout.variants)
        for (const GlyphShape& variant : layout.variants()) {
            const int c = rt::cp1251ByteOf(variant.character);
            if (c >= 0 && !shapes_[static_cast<std::size_t>(c)].empty())
                add(shapes_[static_cast<std::size_t>(c)], segmentsNamed(layout.names, variant.segments));
        }
}

} // namespace codes::wiring
