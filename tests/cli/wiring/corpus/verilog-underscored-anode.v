// font: a DE-series style decoder with the point in bit 7: {dp,g,f,e,d,c,b,a} driven low to light, literals split by underscores
// segments: 7
// anode: yes
// order: HGFEDCBA
// taken: the characters from the case labels
// wrong: none

always @(posedge clk)
  case (nibble)
    4'h0: hex <= 8'b1100_0000;
    4'h1: hex <= 8'b1111_1001;
    4'h2: hex <= 8'b1010_0100;
    4'h3: hex <= 8'b1011_0000;
    4'h4: hex <= 8'b1001_1001;
    4'h5: hex <= 8'b1001_0010;
    4'h6: hex <= 8'b1000_0010;
    4'h7: hex <= 8'b1111_1000;
    4'h8: hex <= 8'b1000_0000;
    4'h9: hex <= 8'b1001_0000;
    4'hA: hex <= 8'b1000_1000;
    4'hB: hex <= 8'b1000_0011;
    4'hC: hex <= 8'b1100_0110;
    4'hD: hex <= 8'b1010_0001;
    4'hE: hex <= 8'b1000_0110;
    4'hF: hex <= 8'b1000_1110;
  endcase
