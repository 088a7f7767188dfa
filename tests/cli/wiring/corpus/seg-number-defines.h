// font: a driver's #defines of each digit as SEG_0 to SEG_9 with a minus and a blank, bit 0 A to bit 6 G
// segments: 7
// anode: no
// order: HGFEDCBA
// taken: the characters from the constants' names
// wrong: none

#define SEG_0     0x3F
#define SEG_1     0x06
#define SEG_2     0x5B
#define SEG_3     0x4F
#define SEG_4     0x66
#define SEG_5     0x6D
#define SEG_6     0x7D
#define SEG_7     0x07
#define SEG_8     0x7F
#define SEG_9     0x6F
#define SEG_MINUS 0x40
#define SEG_BLANK 0x00
