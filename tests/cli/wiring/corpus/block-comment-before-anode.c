// font: a common-anode digit on port B (bit 0 A to bit 6 G, bit 7 the point, dark), each entry behind its character in a block comment
// segments: 7
// anode: yes
// order: HGFEDCBA
// taken: the characters from the comments
// wrong: none

const unsigned char seg_code[] = {
    /* 0 */ 0xC0, /* 1 */ 0xF9, /* 2 */ 0xA4, /* 3 */ 0xB0,
    /* 4 */ 0x99, /* 5 */ 0x92, /* 6 */ 0x82, /* 7 */ 0xF8,
    /* 8 */ 0x80, /* 9 */ 0x90, /* A */ 0x88, /* b */ 0x83,
    /* C */ 0xC6, /* d */ 0xA1, /* E */ 0x86, /* F */ 0x8E,
};
