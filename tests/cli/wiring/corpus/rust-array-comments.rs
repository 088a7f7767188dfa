// font: a Rust crate's digit array for a common-anode board (bit 7 A down to bit 1 G, bit 0 the point, dark), a comment per entry
// segments: 7
// anode: yes
// order: ABCDEFGH
// taken: the characters from the comments
// wrong: none

pub const DIGITS: [u8; 10] = [
    0x03, // 0
    0x9f, // 1
    0x25, // 2
    0x0d, // 3
    0x99, // 4
    0x49, // 5
    0x41, // 6
    0x1f, // 7
    0x01, // 8
    0x09, // 9
];
