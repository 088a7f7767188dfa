// font: digits whose 9 sets E's bit where F's would be, bit 0 A to bit 6 G
// segments: 7
// anode: no
// order: HGFEDCBA
// wrong: 10

always @* case (d)
  4'd0: seg = 8'h3F;  4'd1: seg = 8'h06;  4'd2: seg = 8'h5B;  4'd3: seg = 8'h4F;  4'd4: seg = 8'h66;
  4'd5: seg = 8'h6D;  4'd6: seg = 8'h7D;  4'd7: seg = 8'h07;  4'd8: seg = 8'h7F;  4'd9: seg = 8'h5F;
endcase
