// font: an enum class whose members name the digits in words, bit 0 A to bit 6 G
// segments: 7
// anode: no
// order: HGFEDCBA
// taken: the characters from the enum members
// wrong: none

enum class Glyph : uint8_t {
    Zero  = 0x3F,
    One   = 0x06,
    Two   = 0x5B,
    Three = 0x4F,
    Four  = 0x66,
    Five  = 0x6D,
    Six   = 0x7D,
    Seven = 0x07,
    Eight = 0x7F,
    Nine  = 0x6F,
    Minus = 0x40,
};
