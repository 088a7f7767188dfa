# font: a Raspberry Pi script's digits as decimal numbers (bit 7 A down to bit 1 G, bit 0 the point), a comment naming each
# segments: 7
# anode: no
# order: ABCDEFGH
# taken: the characters from the comments
# wrong: none

digits = [
    252,  # 0
    96,   # 1
    218,  # 2
    242,  # 3
    102,  # 4
    182,  # 5
    190,  # 6
    224,  # 7
    254,  # 8
    246,  # 9
]
