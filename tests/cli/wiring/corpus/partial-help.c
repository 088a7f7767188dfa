// font: the digits and the letters of HELP only, bit 7 the point then A to G
// segments: 7
// anode: no
// order: HABCDEFG
// taken: the characters from the comments
// wrong: none

static const unsigned char glyphs[14] = {
    0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x5F, 0x70, 0x7F, 0x7B, /* 0-9 */
    0x37, 0x4F, 0x0E, 0x67,                                     /* H E L P */
};
