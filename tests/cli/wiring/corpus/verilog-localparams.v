// font: a Verilog module's localparams SEG_0 to SEG_9, seg[6:0] = {g,f,e,d,c,b,a} driven low to light
// segments: 7
// anode: yes
// order: G,F,E,D,C,B,A
// taken: the characters from the constants' names
// wrong: none

localparam [6:0] SEG_0 = 7'b1000000,
                 SEG_1 = 7'b1111001,
                 SEG_2 = 7'b0100100,
                 SEG_3 = 7'b0110000,
                 SEG_4 = 7'b0011001,
                 SEG_5 = 7'b0010010,
                 SEG_6 = 7'b0000010,
                 SEG_7 = 7'b1111000,
                 SEG_8 = 7'b0000000,
                 SEG_9 = 7'b0010000;
