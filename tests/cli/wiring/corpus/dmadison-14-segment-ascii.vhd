-- font: David Madison's LED-Segment-ASCII 14-segment set (bit 0 A to bit 13, bit 14 the point), characters 32 to 127
-- segments: 14
-- anode: no
-- order: -,DP,M,L,K,J,I,H,G2,G1,F,E,D,C,B,A
-- taken: a font from 32
-- wrong: none

-- characters 32 to 127
constant FONT : font_t := (
    x"0000", x"4006", x"0202", x"12CE", x"12ED", x"3FE4", x"2359", x"0200",
    x"2400", x"0900", x"3FC0", x"12C0", x"0800", x"00C0", x"4000", x"0C00",
    x"0C3F", x"0406", x"00DB", x"008F", x"00E6", x"2069", x"00FD", x"0007",
    x"00FF", x"00EF", x"1200", x"0A00", x"2440", x"00C8", x"0980", x"5083",
    x"02BB", x"00F7", x"128F", x"0039", x"120F", x"0079", x"0071", x"00BD",
    x"00F6", x"1209", x"001E", x"2470", x"0038", x"0536", x"2136", x"003F",
    x"00F3", x"203F", x"20F3", x"00ED", x"1201", x"003E", x"0C30", x"2836",
    x"2D00", x"00EE", x"0C09", x"0039", x"2100", x"000F", x"2800", x"0008",
    x"0100", x"1058", x"2078", x"00D8", x"088E", x"0858", x"14C0", x"048E",
    x"1070", x"1000", x"0A10", x"3600", x"0030", x"10D4", x"1050", x"00DC",
    x"0170", x"0486", x"0050", x"2088", x"0078", x"001C", x"0810", x"2814",
    x"2D00", x"028E", x"0848", x"0949", x"1200", x"2489", x"0CC0", x"0000"
);
