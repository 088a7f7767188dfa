// font: the digits, hex letters and minus of the Adafruit LED Backpack library's alphafonttable (bit 0 A to bit 13, bit 14 the point): their B and D light I and L together, which then stay open
// refused: too few entries to fix the wiring of 14 segments

static const uint16_t hex_only[] = {
    0b0000110000111111, // 0
    0b0000000000000110, // 1
    0b0000000011011011, // 2
    0b0000000010001111, // 3
    0b0000000011100110, // 4
    0b0010000001101001, // 5
    0b0000000011111101, // 6
    0b0000000000000111, // 7
    0b0000000011111111, // 8
    0b0000000011101111, // 9
    0b0000000011110111, // A
    0b0001001010001111, // B
    0b0000000000111001, // C
    0b0001001000001111, // D
    0b0000000011111001, // E
    0b0000000001110001, // F
    0b0000000011000000, // -
};
