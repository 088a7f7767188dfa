// font: a .NET nanoFramework board's common-anode digits (bit 0 A to bit 6 G, bit 7 the point, dark)
// segments: 7
// anode: yes
// order: HGFEDCBA
// taken: the characters from the comments
// wrong: none

namespace Board
{
    static class Digits
    {
        public static readonly byte[] Codes = new byte[]
        {
            0xC0, // 0
            0xF9, // 1
            0xA4, // 2
            0xB0, // 3
            0x99, // 4
            0x92, // 5
            0x82, // 6
            0xF8, // 7
            0x80, // 8
            0x90, // 9
        };
    }
}
