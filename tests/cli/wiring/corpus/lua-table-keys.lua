-- font: a NodeMCU script's table for a TM1637 (bit 0 A to bit 6 G), keyed by strings
-- segments: 7
-- anode: no
-- order: HGFEDCBA
-- taken: the characters from the dict keys
-- wrong: none

local font = {
  ["0"] = 0x3F, ["1"] = 0x06, ["2"] = 0x5B, ["3"] = 0x4F,
  ["4"] = 0x66, ["5"] = 0x6D, ["6"] = 0x7D, ["7"] = 0x07,
  ["8"] = 0x7F, ["9"] = 0x6F, ["A"] = 0x77, ["b"] = 0x7C,
  ["C"] = 0x39, ["d"] = 0x5E, ["E"] = 0x79, ["F"] = 0x71,
}

return font
