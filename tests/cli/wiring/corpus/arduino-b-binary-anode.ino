// font: an Arduino sketch's common-anode digits in the B binary notation (bit 0 A to bit 6 G, bit 7 the point, dark), a comment per entry
// segments: 7
// anode: yes
// order: HGFEDCBA
// taken: the characters from the comments
// wrong: none

byte digits[10] = {
  B11000000, // 0
  B11111001, // 1
  B10100100, // 2
  B10110000, // 3
  B10011001, // 4
  B10010010, // 5
  B10000010, // 6
  B11111000, // 7
  B10000000, // 8
  B10010000  // 9
};
