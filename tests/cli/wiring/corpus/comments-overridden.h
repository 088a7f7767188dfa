// font: a TM1637 table (bit 0 A to bit 6 G) whose comments give each entry's index, not its character; --wiring-chars names the characters over them
// chars: "0123456789AbCdEF"
// segments: 7
// anode: no
// order: HGFEDCBA
// taken: the characters "0123456789AbCdEF"
// wrong: none

const uint8_t seg_table[] = {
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
    0x77, // 10
    0x7C, // 11
    0x39, // 12
    0x5E, // 13
    0x79, // 14
    0x71, // 15
};
