// font: a table laid out two codes to a line, the comment naming both, for a board wired A, F, B, G, D, E, C from bit 0 (bit 7 the point)
// segments: 7
// anode: no
// order: HCEDGBFA
// wrong: none

const uint8_t digit_map[] = {
    0x77, 0x44, // 0 1
    0x3D, 0x5D, // 2 3
    0x4E, 0x5B, // 4 5
    0x7B, 0x45, // 6 7
    0x7F, 0x5F, // 8 9
};
