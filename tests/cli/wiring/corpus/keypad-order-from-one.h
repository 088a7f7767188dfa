// font: digits listed 1 to 9 then 0, as a keypad's keys run, bit 0 A to bit 6 G, a comment per entry
// segments: 7
// anode: no
// order: HGFEDCBA
// taken: the characters from the comments
// wrong: none

const uint8_t keys[10] = {
    0x06, // 1
    0x5B, // 2
    0x4F, // 3
    0x66, // 4
    0x6D, // 5
    0x7D, // 6
    0x07, // 7
    0x7F, // 8
    0x6F, // 9
    0x3F, // 0
};
