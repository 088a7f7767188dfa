// font: digits whose 8 misses its bottom bar, bit 0 A to bit 6 G
// segments: 7
// anode: no
// order: HGFEDCBA
// wrong: 9

const DIGITS: [u8; 10] = [0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x77, 0x6F];
