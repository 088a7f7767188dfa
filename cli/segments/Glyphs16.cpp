#include "cli/segments/Glyphs.h"

#include <array>

namespace codes::glyphs {

namespace {

// Drawn with half bars where 14 segments have only whole ones.
constexpr std::array table = std::to_array<GlyphShape>({
    {U'%', "A1 C D2 F G1 G2 I J K L"}, // two boxes and the slash
    {U'[', "A2 D2 I L"},
    {U']', "A1 D1 I L"},
    {U'a', "D1 E G1 L"}, // a bowl with its stem in the middle
    {U'f', "A2 G1 G2 I L"},
    {U'g', "A2 B C D G2 I"}, // q with a hook
    {U'p', "A1 E F G1 I"},   // a narrow bowl on a full stem
    {U'q', "A2 B C G2 I"},
    {U'{', "A2 D2 G1 I L"},
    {U'}', "A1 D1 G2 I L"},
    {U'~', "A2 B G1 I"},     // a squared wave
    {U'Б', "A D1 E F G1 L"}, // a narrow bowl, unlike 6
    {U'Ъ', "A1 C D2 G2 I L"},
    {U'Ы', "B C D1 E F G1 L"},
    {U'Ю', "A2 B C D2 E F G1 I L"},
    {U'а', "D1 E G1 L"},
    {U'б', "A D1 E F G1 L"},
    {U'р', "A1 E F G1 I"},
    {U'ъ', "A1 C D2 G2 I L"},
    {U'ы', "B C D1 E F G1 L"},
    {U'ю', "A2 B C D2 E F G1 I L"},
});

} // namespace

std::span<const GlyphShape> sixteenSegmentsRedrawn()
{
    return table;
}

} // namespace codes::glyphs
