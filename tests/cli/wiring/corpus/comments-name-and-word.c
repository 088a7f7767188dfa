// font: a common-anode board's hex digits (bit 7 A down to bit 1 G, bit 0 the point, dark), each comment its character, a dash and its name
// segments: 7
// anode: yes
// order: ABCDEFGH
// taken: the characters from the comments
// wrong: none

static const uint8_t hex_digits[16] = {
    0x03, // 0 - zero
    0x9F, // 1 - one
    0x25, // 2 - two
    0x0D, // 3 - three
    0x99, // 4 - four
    0x49, // 5 - five
    0x41, // 6 - six
    0x1F, // 7 - seven
    0x01, // 8 - eight
    0x09, // 9 - nine
    0x11, // A - ten
    0xC1, // b - eleven
    0x63, // C - twelve
    0x85, // d - thirteen
    0x61, // E - fourteen
    0x71, // F - fifteen
};
