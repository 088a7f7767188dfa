// font: a Node driver's object of hex digits (bit 7 A down to bit 1 G, bit 0 the point), lower-case b and d
// segments: 7
// anode: no
// order: ABCDEFGH
// taken: the characters from the dict keys
// wrong: none

const SEGMENTS = {
  '0': 0xfc, '1': 0x60, '2': 0xda, '3': 0xf2,
  '4': 0x66, '5': 0xb6, '6': 0xbe, '7': 0xe0,
  '8': 0xfe, '9': 0xf6, 'A': 0xee, 'b': 0x3e,
  'C': 0x9c, 'd': 0x7a, 'E': 0x9e, 'F': 0x8e,
  '-': 0x02,
};

module.exports = SEGMENTS;
