// font: a SystemVerilog decoder with bare case arms and hex codes, seg[6:0] = {g,f,e,d,c,b,a} lit high
// segments: 7
// anode: no
// order: G,F,E,D,C,B,A
// taken: the characters from the case labels
// wrong: none

module seg_decoder (input logic [3:0] digit, output logic [6:0] seg);
  always_comb begin
    unique case (digit)
      0: seg = 7'h3F;
      1: seg = 7'h06;
      2: seg = 7'h5B;
      3: seg = 7'h4F;
      4: seg = 7'h66;
      5: seg = 7'h6D;
      6: seg = 7'h7D;
      7: seg = 7'h07;
      8: seg = 7'h7F;
      9: seg = 7'h6F;
      default: seg = 7'h00;
    endcase
  end
endmodule
