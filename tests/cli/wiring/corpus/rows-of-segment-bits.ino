// font: the Arduino lesson's 2-D array of segments a to g lit (1) or not, one row per digit, for a common-cathode digit on seven pins; its first element is bit 0
// segments: 7
// anode: no
// order: G,F,E,D,C,B,A
// taken: the characters from the comments
// wrong: none

byte digitPins[10][7] = {
  { 1,1,1,1,1,1,0 },  // = 0
  { 0,1,1,0,0,0,0 },  // = 1
  { 1,1,0,1,1,0,1 },  // = 2
  { 1,1,1,1,0,0,1 },  // = 3
  { 0,1,1,0,0,1,1 },  // = 4
  { 1,0,1,1,0,1,1 },  // = 5
  { 1,0,1,1,1,1,1 },  // = 6
  { 1,1,1,0,0,0,0 },  // = 7
  { 1,1,1,1,1,1,1 },  // = 8
  { 1,1,1,0,0,1,1 }   // = 9
};
