// font: a C# MAX7219 driver's dictionary of characters (bit 7 the point, then A to G)
// segments: 7
// anode: no
// order: HABCDEFG
// taken: the characters from the pairs
// wrong: none

using System.Collections.Generic;

public static class Font
{
    public static readonly Dictionary<char, byte> Map = new Dictionary<char, byte>
    {
        { '0', 0x7E }, { '1', 0x30 }, { '2', 0x6D }, { '3', 0x79 },
        { '4', 0x33 }, { '5', 0x5B }, { '6', 0x5F }, { '7', 0x70 },
        { '8', 0x7F }, { '9', 0x7B }, { 'H', 0x37 }, { 'L', 0x0E },
        { 'P', 0x67 }, { '-', 0x01 }, { ' ', 0x00 },
    };
}
