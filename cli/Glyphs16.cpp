/*
 * Holds the built-in glyphs of 16-segment indicators as one constant table and hands it out as a
 * view. Each row joins a character, as a single code point, with the seg16 bits of its lit
 * segments. A set bit means lit here, whatever the indicator's polarity or wiring, so neither
 * belongs in a row. The rows must stay sorted by code point, as the header promises, which is why
 * Ё (U+0401) stands before А (U+0410) and ё (U+0451) comes after я (U+044F), outside the
 * alphabet's own order.
 */
#include "cli/Glyphs.h"

#include <array>

namespace codes::glyphs {

namespace {

using namespace seg16;

// Whole bars, for the glyphs that draw them as 14 segments do.
constexpr std::uint32_t A = A1 | A2;
// D is 0x30, bits 4 and 5, just as A is 0x3, bits 0 and 1. A glyph that needs half a bar names the
// half instead, as "a" does with D1 and "[" with A2 and D2. Only seg16 is opened above: names such
// as E, F and G1 are in seg14 too, with other values for some, and would be ambiguous if both
// were.
constexpr std::uint32_t D = D1 | D2;

// The array takes its size from the rows, so adding one needs no count changed, only the right
// place in the order. "1" is B | C | J = 0x4 | 0x8 | 0x1000 = 0x100C; "O" is 0xFF, and "0" adds J
// and K to make 0x30FF. The space has a row with no segments, so it is a known character and not a
// missing one. Shapes repeat, as in "X" and "x" or Latin "H" and Cyrillic "Н", so a code does not
// lead back to one character. Щ is Ш with DP added, so the letter itself uses up the point.
constexpr std::array table = std::to_array<Glyph>({
    {U' ', 0},
    {U'!', B | DP},
    {U'"', B | F},
    {U'#', B | C | D | G1 | G2 | I | L},
    {U'$', A | C | D | F | G1 | G2 | I | L},
    {U'%', A1 | C | D2 | F | G1 | G2 | I | J | K | L}, // two boxes and the slash
    {U'&', A | D | E | G1 | H | J | M}, // a loop over a crossed bowl
    {U'\'', I},
    {U'(', J | M},
    {U')', H | K},
    {U'*', G1 | G2 | H | I | J | K | L | M},
    {U'+', G1 | G2 | I | L},
    {U',', K},
    {U'-', G1 | G2},
    {U'.', DP},
    {U'/', J | K},
    {U'0', A | B | C | D | E | F | J | K}, // slashed, unlike O
    {U'1', B | C | J},
    {U'2', A | B | D | E | G1 | G2},
    {U'3', A | B | C | D | G1 | G2},
    {U'4', B | C | F | G1 | G2},
    {U'5', A | D | F | G1 | M}, // the bowl is the diagonal, unlike S
    {U'6', A | C | D | E | F | G1 | G2},
    {U'7', A | B | C},
    {U'8', A | B | C | D | E | F | G1 | G2},
    {U'9', A | B | C | D | F | G1 | G2},
    {U':', A | D}, // two marks, top and bottom
    {U';', A | K}, // a mark over a comma
    {U'<', G1 | J | M},
    {U'=', D | G1 | G2},
    {U'>', G2 | H | K},
    {U'?', A | B | G2 | L},
    {U'@', A | B | D | E | F | G2 | I},
    {U'A', A | B | C | E | F | G1 | G2},
    {U'B', A | B | C | D | G2 | I | L},
    {U'C', A | D | E | F},
    {U'D', A | B | C | D | I | L},
    {U'E', A | D | E | F | G1},
    {U'F', A | E | F | G1},
    {U'G', A | C | D | E | F | G2},
    {U'H', B | C | E | F | G1 | G2},
    {U'I', A | D | I | L},
    {U'J', B | C | D | E},
    {U'K', E | F | G1 | J | M},
    {U'L', D | E | F},
    {U'M', B | C | E | F | H | J},
    {U'N', B | C | E | F | H | M},
    {U'O', A | B | C | D | E | F},
    {U'P', A | B | E | F | G1 | G2},
    {U'Q', A | B | C | D | E | F | M},
    {U'R', A | B | E | F | G1 | G2 | M},
    {U'S', A | C | D | F | G1 | G2},
    {U'T', A | I | L},
    {U'U', B | C | D | E | F},
    {U'V', E | F | J | K},
    {U'W', B | C | E | F | K | M},
    {U'X', H | J | K | M},
    {U'Y', H | J | L},
    {U'Z', A | D | J | K},
    {U'[', A2 | D2 | I | L},
    {U'\\', H | M},
    {U']', A1 | D1 | I | L},
    {U'^', K | M},
    {U'_', D},
    {U'`', H},
    {U'a', D1 | E | G1 | L}, // a bowl with its stem in the middle
    {U'b', C | D | E | F | G1 | G2},
    {U'c', D | E | G1 | G2},
    {U'd', B | C | D | E | G1 | G2},
    {U'e', A | B | D | E | F | G1 | G2},
    {U'f', A2 | G1 | G2 | I | L},
    {U'g', A2 | B | C | D | G2 | I}, // q with a hook
    {U'h', C | E | F | G1 | G2},
    {U'i', L},
    {U'j', C | D},
    {U'k', I | J | L | M},
    {U'l', E | F},
    {U'm', C | E | G1 | G2 | L},
    {U'n', C | E | G1 | G2},
    {U'o', C | D | E | G1 | G2},
    {U'p', A1 | E | F | G1 | I}, // a narrow bowl on a full stem
    {U'q', A2 | B | C | G2 | I},
    {U'r', E | G1},
    {U's', A | C | D | F | G1 | G2},
    {U't', D | E | F | G1 | G2},
    {U'u', C | D | E},
    {U'v', E | K},
    {U'w', C | E | K | M},
    {U'x', H | J | K | M},
    {U'y', B | C | D | F | G1 | G2},
    {U'z', D | G1 | K},
    {U'{', A2 | D2 | G1 | I | L},
    {U'|', I | L},
    {U'}', A1 | D1 | G2 | I | L},
    {U'~', A2 | B | G1 | I}, // a squared wave
    {U'Ё', A | D | E | F | G1},
    {U'А', A | B | C | E | F | G1 | G2},
    {U'Б', A | D1 | E | F | G1 | L}, // a narrow bowl, unlike 6
    {U'В', A | B | C | D | G2 | I | L},
    {U'Г', A | E | F},
    {U'Д', B | C | D | J | K},
    {U'Е', A | D | E | F | G1},
    {U'Ж', H | I | J | K | L | M},
    {U'З', A | C | D | G2 | J}, // the upper bowl is the diagonal, unlike 3
    {U'И', B | C | E | F | J | K},
    {U'Й', A | B | C | E | F | J | K}, // И under a bar
    {U'К', E | F | G1 | J | M},
    {U'Л', B | C | J | K},
    {U'М', B | C | E | F | H | J},
    {U'Н', B | C | E | F | G1 | G2},
    {U'О', A | B | C | D | E | F},
    {U'П', A | B | C | E | F},
    {U'Р', A | B | E | F | G1 | G2},
    {U'С', A | D | E | F},
    {U'Т', A | I | L},
    {U'У', H | J | K}, // Y whose stem bends left
    {U'Ф', A | B | F | G1 | G2 | I | L},
    {U'Х', H | J | K | M},
    {U'Ц', D | E | F | I | L}, // the bottom bar runs on as the tail
    {U'Ч', B | C | G2 | H},
    {U'Ш', B | C | D | E | F | I | L},
    {U'Щ', B | C | D | E | F | I | L | DP}, // the point is the tail
    {U'Ъ', A1 | C | D2 | G2 | I | L},
    {U'Ы', B | C | D1 | E | F | G1 | L},
    {U'Ь', C | D | E | F | G1 | G2},
    {U'Э', A | B | C | D | G2},
    {U'Ю', A2 | B | C | D2 | E | F | G1 | I | L},
    {U'Я', A | B | C | F | G1 | G2 | K},
    {U'а', D1 | E | G1 | L},
    {U'б', A | D1 | E | F | G1 | L},
    {U'в', A | B | C | D | G2 | I | L},
    {U'г', A | E | F},
    {U'д', B | C | D | J | K},
    {U'е', A | B | D | E | F | G1 | G2},
    {U'ж', H | I | J | K | L | M},
    {U'з', A | C | D | G2 | J},
    {U'и', B | C | E | F | J | K},
    {U'й', A | B | C | E | F | J | K},
    {U'к', E | F | G1 | J | M},
    {U'л', B | C | J | K},
    {U'м', B | C | E | F | H | J},
    {U'н', B | C | E | F | G1 | G2},
    {U'о', C | D | E | G1 | G2},
    {U'п', A | B | C | E | F},
    {U'р', A1 | E | F | G1 | I},
    {U'с', D | E | G1 | G2},
    {U'т', A | I | L},
    {U'у', B | C | D | F | G1 | G2},
    {U'ф', A | B | F | G1 | G2 | I | L},
    {U'х', H | J | K | M},
    {U'ц', D | E | F | I | L},
    {U'ч', B | C | G2 | H},
    {U'ш', B | C | D | E | F | I | L},
    {U'щ', B | C | D | E | F | I | L | DP},
    {U'ъ', A1 | C | D2 | G2 | I | L},
    {U'ы', B | C | D1 | E | F | G1 | L},
    {U'ь', C | D | E | F | G1 | G2},
    {U'э', A | B | C | D | G2},
    {U'ю', A2 | B | C | D2 | E | F | G1 | I | L},
    {U'я', A | B | C | F | G1 | G2 | K},
    {U'ё', A | B | D | E | F | G1 | G2},
});

} // namespace

// Nothing is copied: the span views the constant table, so it stays valid for the whole run, and
// callers see the rows in the order written above.
std::span<const Glyph> glyphs16()
{
    return table;
}

} // namespace codes::glyphs
