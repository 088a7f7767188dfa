// font: ESPHome's TM1637 ASCII table (bit 7 the point or colon, then A to G), its letters and digits, inverted for a common-anode board
// segments: 7
// anode: yes
// order: HABCDEFG
// taken: the characters from the case labels
// wrong: none

// TM1637 module behind an inverter: each code is its segments' complement
always @* begin
  case (ch)
    8'h30: seg = 8'b10000001;
    8'h31: seg = 8'b11001111;
    8'h32: seg = 8'b10010010;
    8'h33: seg = 8'b10000110;
    8'h34: seg = 8'b11001100;
    8'h35: seg = 8'b10100100;
    8'h36: seg = 8'b10100000;
    8'h37: seg = 8'b10001111;
    8'h38: seg = 8'b10000000;
    8'h39: seg = 8'b10000100;
    8'h41: seg = 8'b10001000;
    8'h42: seg = 8'b11100000;
    8'h43: seg = 8'b10110001;
    8'h44: seg = 8'b11000010;
    8'h45: seg = 8'b10110000;
    8'h46: seg = 8'b10111000;
    8'h47: seg = 8'b10100001;
    8'h48: seg = 8'b11001000;
    8'h49: seg = 8'b11001111;
    8'h4A: seg = 8'b11000011;
    8'h4C: seg = 8'b11110001;
    8'h4E: seg = 8'b11101010;
    8'h4F: seg = 8'b10000001;
    8'h50: seg = 8'b10011000;
    8'h51: seg = 8'b00000001;
    8'h52: seg = 8'b11111010;
    8'h53: seg = 8'b10100100;
    8'h54: seg = 8'b11111000;
    8'h55: seg = 8'b11000001;
    8'h56: seg = 8'b11000001;
    8'h57: seg = 8'b11000000;
    8'h59: seg = 8'b11011000;
    8'h5A: seg = 8'b10010010;
    8'h61: seg = 8'b10001000;
    8'h62: seg = 8'b11100000;
    8'h63: seg = 8'b11110010;
    8'h64: seg = 8'b11000010;
    8'h65: seg = 8'b10110000;
    8'h66: seg = 8'b10111000;
    8'h67: seg = 8'b10100001;
    8'h68: seg = 8'b11101000;
    8'h69: seg = 8'b11101111;
    8'h6A: seg = 8'b11000011;
    8'h6C: seg = 8'b11110001;
    8'h6E: seg = 8'b11101010;
    8'h6F: seg = 8'b11100010;
    8'h70: seg = 8'b10011000;
    8'h72: seg = 8'b11111010;
    8'h73: seg = 8'b10100100;
    8'h74: seg = 8'b11111000;
    8'h75: seg = 8'b11100011;
    8'h76: seg = 8'b11100011;
    8'h79: seg = 8'b11011000;
    default: seg = 8'b11111111;
  endcase
end
