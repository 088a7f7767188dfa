// font: a countdown's digits listed from 9 down, bit 0 A to bit 6 G
// segments: 7
// anode: no
// order: HGFEDCBA
// taken: the ten digits 9 down to 0
// wrong: none

const uint8_t countdown[] = {0x6F, 0x7F, 0x07, 0x7D, 0x6D, 0x66, 0x4F, 0x5B, 0x06, 0x3F};
