// font: a BCD decoder whose case arms run 9 down to 0, seg[6:0] = {a,b,c,d,e,f,g} lit high
// segments: 7
// anode: no
// order: A,B,C,D,E,F,G
// taken: the characters from the case labels
// wrong: none

module bcd_to_7seg (input [3:0] bcd, output reg [6:0] seg);
  always @*
    case (bcd)
      4'd9: seg = 7'b1111011;
      4'd8: seg = 7'b1111111;
      4'd7: seg = 7'b1110000;
      4'd6: seg = 7'b1011111;
      4'd5: seg = 7'b1011011;
      4'd4: seg = 7'b0110011;
      4'd3: seg = 7'b1111001;
      4'd2: seg = 7'b1101101;
      4'd1: seg = 7'b0110000;
      4'd0: seg = 7'b1111110;
      default: seg = 7'b0000000;
    endcase
endmodule
