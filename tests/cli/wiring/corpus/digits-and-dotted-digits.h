// font: each digit followed by itself with its point, the comments naming both (bit 0 A to bit 6 G, bit 7 the point)
// segments: 7
// anode: no
// order: HGFEDCBA
// point: 2 4 6 8 10 12 14 16 18 20
// wrong: none

static const uint8_t font[] = {
    0x3F, // 0
    0xBF, // 0.
    0x06, // 1
    0x86, // 1.
    0x5B, // 2
    0xDB, // 2.
    0x4F, // 3
    0xCF, // 3.
    0x66, // 4
    0xE6, // 4.
    0x6D, // 5
    0xED, // 5.
    0x7D, // 6
    0xFD, // 6.
    0x07, // 7
    0x87, // 7.
    0x7F, // 8
    0xFF, // 8.
    0x6F, // 9
    0xEF, // 9.
};
