// font: a LedControl fork's charTable (B, then the point and A to G) that draws punctuation: the characters it defines from 32 to C
// segments: 7
// anode: no
// order: HABCDEFG
// taken: the characters from the comments
// wrong: none

const static byte punctuationGlyphs[] = {
    B00000000, //  
    B00100010, // "
    B00100000, // '
    B01001110, // (
    B01111000, // )
    B01100011, // *
    B10000000, // ,
    B00000001, // -
    B10000000, // .
    B00100100, // /
    B01111110, // 0
    B00110000, // 1
    B01101101, // 2
    B01111001, // 3
    B00110011, // 4
    B01011011, // 5
    B01011111, // 6
    B01110000, // 7
    B01111111, // 8
    B01111011, // 9
    B00001001, // :
    B01000011, // <
    B01000001, // =
    B01100001, // >
    B01110111, // A
    B01111111, // B
    B01001110, // C
};
