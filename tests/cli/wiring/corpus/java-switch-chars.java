// font: a Java (Pi4J) driver's switch on characters returning seven-bit codes, bit 0 A to bit 6 G
// segments: 7
// anode: no
// order: G,F,E,D,C,B,A
// taken: the characters from the case labels
// wrong: none

static int segments(char c) {
    switch (c) {
        case '0': return 0b0111111;
        case '1': return 0b0000110;
        case '2': return 0b1011011;
        case '3': return 0b1001111;
        case '4': return 0b1100110;
        case '5': return 0b1101101;
        case '6': return 0b1111101;
        case '7': return 0b0000111;
        case '8': return 0b1111111;
        case '9': return 0b1101111;
        case 'E': return 0b1111001;
        case 'r': return 0b1010000;
        default: return 0;
    }
}
