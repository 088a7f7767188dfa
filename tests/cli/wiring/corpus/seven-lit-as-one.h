// font: digits whose 7 is drawn as the 1: A and D are then lit by the same entries
// refused: fits two wirings equally well

const unsigned char digits[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x06, 0x7F, 0x6F};
