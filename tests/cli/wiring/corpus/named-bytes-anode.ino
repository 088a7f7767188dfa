// font: an Arduino sketch's digits as constants named in words (byZero ...) for a common-anode board wired A, F, B, G, D, E, C from bit 0, bit 7 the point
// segments: 7
// anode: yes
// order: HCEDGBFA
// taken: the characters from the constants' names
// wrong: none

const byte byZero  = 0x88;
const byte byOne   = 0xBB;
const byte byTwo   = 0xC2;
const byte byThree = 0xA2;
const byte byFour  = 0xB1;
const byte byFive  = 0xA4;
const byte bySix   = 0x84;
const byte bySeven = 0xBA;
const byte byEight = 0x80;
const byte byNine  = 0xA0;
