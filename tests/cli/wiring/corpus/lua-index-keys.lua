-- font: an ESP8266 Lua module's digits keyed by their values from [0], for a board wired B, A, F, G, C, D, E from bit 0 (bit 7 the point)
-- segments: 7
-- anode: no
-- order: HEDCGFAB
-- taken: the characters from the dict keys
-- wrong: none

local digits = {
  [0] = 0x77, [1] = 0x11, [2] = 0x6B, [3] = 0x3B,
  [4] = 0x1D, [5] = 0x3E, [6] = 0x7E, [7] = 0x13,
  [8] = 0x7F, [9] = 0x3F, [10] = 0x5F, [11] = 0x7C,
  [12] = 0x66, [13] = 0x79, [14] = 0x6E, [15] = 0x4E,
}
