// font: an embedded-hal driver's match of characters to codes (bit 0 A to bit 6 G), its digits and a few letters
// segments: 7
// anode: no
// order: HGFEDCBA
// taken: the characters from the case labels
// wrong: none

pub fn segments(c: char) -> u8 {
    match c {
        '0' => 0b0011_1111,
        '1' => 0b0000_0110,
        '2' => 0b0101_1011,
        '3' => 0b0100_1111,
        '4' => 0b0110_0110,
        '5' => 0b0110_1101,
        '6' => 0b0111_1101,
        '7' => 0b0000_0111,
        '8' => 0b0111_1111,
        '9' => 0b0110_1111,
        'H' => 0b0111_0110,
        'L' => 0b0011_1000,
        'U' => 0b0011_1110,
        '-' => 0b0100_0000,
        _ => 0,
    }
}
