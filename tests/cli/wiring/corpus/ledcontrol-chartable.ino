// font: LedControl's charTable for the MAX7219 (B, then the point and A to G), its digits, hex letters, and , - . H L P _
// chars: "0123456789AbcdEF,-.HLP_"
// segments: 7
// anode: no
// order: HABCDEFG
// wrong: none

byte maxGlyphs[] = {
  B01111110, B00110000, B01101101, B01111001, B00110011, B01011011,
  B01011111, B01110000, B01111111, B01111011, B01110111, B00011111,
  B00001101, B00111101, B01001111, B01000111, B10000000, B00000001,
  B10000000, B00110111, B00001110, B01100111, B00001000,
};
