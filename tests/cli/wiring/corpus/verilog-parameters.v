// font: digits as Verilog parameters named for their values, seg[6:0] = {a,b,c,d,e,f,g} driven low to light
// segments: 7
// anode: yes
// order: A,B,C,D,E,F,G
// taken: the characters from the constants' names
// wrong: none

module digits;
  parameter ZERO  = 7'b0000001;
  parameter ONE   = 7'b1001111;
  parameter TWO   = 7'b0010010;
  parameter THREE = 7'b0000110;
  parameter FOUR  = 7'b1001100;
  parameter FIVE  = 7'b0100100;
  parameter SIX   = 7'b0100000;
  parameter SEVEN = 7'b0001111;
  parameter EIGHT = 7'b0000000;
  parameter NINE  = 7'b0000100;
endmodule
