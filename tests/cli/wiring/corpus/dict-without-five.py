# font: a dict of the digits that skips 5 (bit 0 A to bit 6 G); the 6 alone lights all but B
# segments: 7
# anode: no
# order: HGFEDCBA
# taken: the characters from the dict keys
# wrong: none

SEGMENTS = {
    "0": 0x3F,
    "1": 0x06,
    "2": 0x5B,
    "3": 0x4F,
    "4": 0x66,
    "6": 0x7D,
    "7": 0x07,
    "8": 0x7F,
    "9": 0x6F,
    "-": 0x40,
}
