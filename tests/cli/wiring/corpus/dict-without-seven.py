# font: a clock's dict of the digits it shows, which skips 7 (bit 0 A to bit 6 G): only the 7 lights A without D
# refused: too few entries to fix the wiring of 7 segments

SEGMENTS = {
    "0": 0x3F,
    "1": 0x06,
    "2": 0x5B,
    "3": 0x4F,
    "4": 0x66,
    "5": 0x6D,
    "6": 0x7D,
    "8": 0x7F,
    "9": 0x6F,
    "-": 0x40,
}
