#include "cli/wiring/CharacterShapes.h"

#include "cli/table/CodeTable.h"
#include "runtime/Cp1251.h"

#include <algorithm>
#include <string_view>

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

bool isLatinLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// On 7 segments: digits are fixed; the Latin letters but K, M, Q, T, V, W,
// X and Z (which no 7-segment font draws well), the bars - _ = and the space
// are usual. On 14 and 16: digits are fixed; the upper-case Latin letters
// lit on the outer bars alone, the bars and the space usual. Everything
// else is loose.
Firmness firmnessOn(const SegmentLayout& layout, unsigned char c, Code builtIn)
{
    if (c >= '0' && c <= '9')
        return Firmness::fixed;
    if (c == '-' || c == '_' || c == '=' || c == ' ')
        return Firmness::usual;
    if (!isLatinLetter(c))
        return Firmness::loose;
    if (layout.count == 7) {
        const char upper = static_cast<char>(c >= 'a' ? c - 0x20 : c);
        return std::string_view("KMQTVWXZ").find(upper) == std::string_view::npos ? Firmness::usual : Firmness::loose;
    }
    const Code outer = segmentsNamed(layout.names, "A B C D E F G1 G2");
    return c >= 'A' && c <= 'Z' && (builtIn & ~outer & ~layout.point()) == 0 ? Firmness::usual : Firmness::loose;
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
    for (std::size_t c = 0; c < 256; ++c) {
        firmness_[c] = firmnessOn(layout, static_cast<unsigned char>(c), builtIn[c].value_or(0));
        for (const Code shape : shapes_[c])
            add(withPoint_[c], shape | layout.point());
    }
}

} // namespace codes::wiring
