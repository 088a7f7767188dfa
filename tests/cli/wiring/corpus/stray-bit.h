// font: 16-bit digits whose 5 also sets bit 11, which no other entry sets
// segments: 7
// anode: no
// wrong: 6

const uint16_t digits[] = {0x003F, 0x0006, 0x005B, 0x004F, 0x0066, 0x086D, 0x007D, 0x0007, 0x007F, 0x006F};
