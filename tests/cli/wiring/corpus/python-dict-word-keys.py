# font: a Raspberry Pi shift-register script's dict keyed by the digits' names (bit 7 A down to bit 1 G, bit 0 the point)
# segments: 7
# anode: no
# order: ABCDEFGH
# taken: the characters from the dict keys
# wrong: none

SEG = {
    "zero": 0xFC, "one": 0x60, "two": 0xDA, "three": 0xF2,
    "four": 0x66, "five": 0xB6, "six": 0xBE, "seven": 0xE0,
    "eight": 0xFE, "nine": 0xF6, "minus": 0x02,
}
