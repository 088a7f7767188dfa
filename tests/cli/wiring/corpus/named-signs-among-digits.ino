// font: a thermometer's table of digits then signs named in words in their comments (bit 0 A to bit 6 G): minus, blank, degree, C
// segments: 7
// anode: no
// order: HGFEDCBA
// taken: the characters from the comments
// wrong: none

const uint8_t glyphs[] = {
  0x3F, // 0
  0x06, // 1
  0x5B, // 2
  0x4F, // 3
  0x66, // 4
  0x6D, // 5
  0x7D, // 6
  0x07, // 7
  0x7F, // 8
  0x6F, // 9
  0x40, // minus
  0x00, // blank
  0x63, // degree
  0x39, // C
};
