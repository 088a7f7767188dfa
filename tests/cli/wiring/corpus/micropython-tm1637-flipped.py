# font: micropython-tm1637's _SEGMENTS_FLIP: the digits for a display mounted upside down
# segments: 7
# anode: no
# order: HGCBAFED
# taken: the ten digits 0-9
# wrong: none

SEGMENTS_FLIP = bytearray(b'\x3f\x30\x5b\x79\x74\x6d\x6f\x38\x7f\x7d')
