// font: a TM1637 font from '0' whose comments give each entry's ASCII code and its character quoted (bit 0 A to bit 6 G)
// segments: 7
// anode: no
// order: HGFEDCBA
// taken: the characters from the comments
// wrong: none

const uint8_t ascii_digits[] = {
    0x3F, // 0x30 '0'
    0x06, // 0x31 '1'
    0x5B, // 0x32 '2'
    0x4F, // 0x33 '3'
    0x66, // 0x34 '4'
    0x6D, // 0x35 '5'
    0x7D, // 0x36 '6'
    0x07, // 0x37 '7'
    0x7F, // 0x38 '8'
    0x6F, // 0x39 '9'
    0x77, // 0x41 'A'
    0x7C, // 0x62 'b'
    0x39, // 0x43 'C'
    0x5E, // 0x64 'd'
};
