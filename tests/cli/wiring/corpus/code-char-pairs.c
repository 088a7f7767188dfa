// font: a table of {code, character} pairs for a board wired F, E, the point, D, G, C, B, A from bit 0
// segments: 7
// anode: no
// order: ABCGDHEF
// taken: the characters from the pairs
// wrong: none

static const struct { uint8_t code; char ch; } glyphs[] = {
    {0b11101011, '0'}, {0b01100000, '1'}, {0b11011010, '2'},
    {0b11111000, '3'}, {0b01110001, '4'}, {0b10111001, '5'},
    {0b10111011, '6'}, {0b11100000, '7'}, {0b11111011, '8'},
    {0b11111001, '9'}, {0b00010000, '-'}, {0b10011011, 'E'},
};
