# font: a MicroPython board's digits keyed by their values out of order (bit 7 A down to bit 1 G, bit 0 the point)
# segments: 7
# anode: no
# order: ABCDEFGH
# taken: the characters from the dict keys
# wrong: none

from micropython import const

_SEG = {
    3: const(0xF2),
    1: const(0x60),
    0: const(0xFC),
    2: const(0xDA),
    6: const(0xBE),
    4: const(0x66),
    5: const(0xB6),
    9: const(0xF6),
    7: const(0xE0),
    8: const(0xFE),
}
