// font: a board whose odd digits light their point, bit 0 A to bit 7 the point
// segments: 7
// anode: no
// order: HGFEDCBA
// point: 2 4 6 8 10
// wrong: none

const unsigned char digits[] = {0x3F, 0x86, 0x5B, 0xCF, 0x66, 0xED, 0x7D, 0x87, 0x7F, 0xEF};
