// font: digits written as the shifts of their segments' bits for a board wired B, A, F, G, C, D, E from bit 0, bit 7 the point; no shift names bit 7, so the codes are seven bits wide
// segments: 7
// anode: no
// order: E,D,C,G,F,A,B
// taken: the characters from the comments
// wrong: none

const unsigned char font[10] = {
    (1<<0)|(1<<1)|(1<<2)|(1<<4)|(1<<5)|(1<<6),          /* 0 */
    (1<<0)|(1<<4),                                      /* 1 */
    (1<<0)|(1<<1)|(1<<3)|(1<<5)|(1<<6),                 /* 2 */
    (1<<0)|(1<<1)|(1<<3)|(1<<4)|(1<<5),                 /* 3 */
    (1<<0)|(1<<2)|(1<<3)|(1<<4),                        /* 4 */
    (1<<1)|(1<<2)|(1<<3)|(1<<4)|(1<<5),                 /* 5 */
    (1<<1)|(1<<2)|(1<<3)|(1<<4)|(1<<5)|(1<<6),          /* 6 */
    (1<<0)|(1<<1)|(1<<4),                               /* 7 */
    (1<<0)|(1<<1)|(1<<2)|(1<<3)|(1<<4)|(1<<5)|(1<<6),   /* 8 */
    (1<<0)|(1<<1)|(1<<2)|(1<<3)|(1<<4)|(1<<5),          /* 9 */
};
