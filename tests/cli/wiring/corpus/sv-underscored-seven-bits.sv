// font: a SystemVerilog decoder in the Nexys A7 style, seg[6:0] = {g,f,e,d,c,b,a} driven low to light, seven-bit literals split by an underscore
// segments: 7
// anode: yes
// order: G,F,E,D,C,B,A
// taken: the characters from the case labels
// wrong: none

always_comb
  case (digit)
    4'h0: seg = 7'b100_0000;
    4'h1: seg = 7'b111_1001;
    4'h2: seg = 7'b010_0100;
    4'h3: seg = 7'b011_0000;
    4'h4: seg = 7'b001_1001;
    4'h5: seg = 7'b001_0010;
    4'h6: seg = 7'b000_0010;
    4'h7: seg = 7'b111_1000;
    4'h8: seg = 7'b000_0000;
    4'h9: seg = 7'b001_0000;
    default: seg = 7'b111_1111;
  endcase
