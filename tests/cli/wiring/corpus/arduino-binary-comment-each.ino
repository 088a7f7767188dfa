// font: the digit table of Arduino sketches for a common-cathode digit on pins 2 to 8 (bit 0 A to bit 6 G), a comment naming each entry
// segments: 7
// anode: no
// order: HGFEDCBA
// taken: the characters from the comments
// wrong: none

const byte digitPatterns[] = {
  0b00111111, // 0
  0b00000110, // 1
  0b01011011, // 2
  0b01001111, // 3
  0b01100110, // 4
  0b01101101, // 5
  0b01111101, // 6
  0b00000111, // 7
  0b01111111, // 8
  0b01101111, // 9
  0b01000000, // -
};
