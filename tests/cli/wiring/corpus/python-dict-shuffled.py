# font: a MAX7219 driver's digits (bit 7 the point, then A to G) as a dict whose keys are not in order
# segments: 7
# anode: no
# order: HABCDEFG
# taken: the characters from the dict keys
# wrong: none

DIGITS = {
    '7': 0x70,
    '0': 0x7E,
    '3': 0x79,
    '9': 0x7B,
    '1': 0x30,
    '5': 0x5B,
    '8': 0x7F,
    '2': 0x6D,
    '6': 0x5F,
    '4': 0x33,
    '-': 0x01,
}
