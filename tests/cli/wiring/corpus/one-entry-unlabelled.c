// font: hex digits with a comment on each entry but the 7's, bit 7 the point then A to G; the unlabelled entry takes its place's character
// segments: 7
// anode: no
// order: HABCDEFG
// wrong: none

const uint8_t hex_font[16] = {
    0x7E, // 0
    0x30, // 1
    0x6D, // 2
    0x79, // 3
    0x33, // 4
    0x5B, // 5
    0x5F, // 6
    0x70,
    0x7F, // 8
    0x7B, // 9
    0x77, // A
    0x1F, // b
    0x4E, // C
    0x3D, // d
    0x4F, // E
    0x47, // F
};
