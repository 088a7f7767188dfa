# font: micropython-tm1637's _SEGMENTS (bit 0 A to bit 6 G): 0-9, a-z, blank, dash, and a degree sign for the star
# chars: "0123456789abcdefghijklmnopqrstuvwxyz -*"
# segments: 7
# anode: no
# order: HGFEDCBA
# wrong: none

# 0-9, a-z, blank, dash, star
SEGMENTS = bytearray(b'\x3F\x06\x5B\x4F\x66\x6D\x7D\x07\x7F\x6F\x77\x7C\x39\x5E\x79\x71\x3D\x76\x06\x1E\x76\x38\x55\x54\x3F\x73\x67\x50\x6D\x78\x3E\x1C\x2A\x76\x6E\x5B\x00\x40\x63')
