# font: a MicroPython MAX7219 module's list (bit 7 the point, then A to G) whose comments point at their characters, quote them or name them
# segments: 7
# anode: no
# order: HABCDEFG
# taken: the characters from the comments
# wrong: none

DIGITS = [
    0x7E,  # 0 -> zero
    0x30,  # 1 -> one
    0x6D,  # 2
    0x79,  # 3
    0x33,  # 4
    0x5B,  # 5
    0x5F,  # 6
    0x70,  # 7
    0x7F,  # 8
    0x7B,  # 9
    0x01,  # '-' minus
    0x80,  # '.' decimal point
]
