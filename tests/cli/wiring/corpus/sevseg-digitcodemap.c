// font: the SevSeg library's digitCodeMap (bit 0 A to bit 6 G), digits and its letters A to r but M, which it draws blank; --wiring-chars names them over its comments
// chars: "0123456789AbCdEFGHIJKLnOPqr"
// segments: 7
// anode: no
// order: HGFEDCBA
// taken: the characters "0123456789AbCdEFGHIJKLnOPqr"
// wrong: none

static const uint8_t digitSegments[] = {
    0b00111111, // 0
    0b00000110, // 1
    0b01011011, // 2
    0b01001111, // 3
    0b01100110, // 4
    0b01101101, // 5
    0b01111101, // 6
    0b00000111, // 7
    0b01111111, // 8
    0b01101111, // 9
    0b01110111, // A
    0b01111100, // b
    0b00111001, // C
    0b01011110, // d
    0b01111001, // E
    0b01110001, // F
    0b00111101, // G
    0b01110110, // H
    0b00110000, // I
    0b00001110, // J
    0b01110110, // K
    0b00111000, // L
    0b01010100, // n
    0b00111111, // O
    0b01110011, // P
    0b01100111, // q
    0b01010000, // r
};
