// font: a Go driver's map of runes to codes for a board wired B, A, F, G, C, D, E from bit 0 up, bit 7 the point
// segments: 7
// anode: no
// order: HEDCGFAB
// taken: the characters from the dict keys
// wrong: none

package display

var glyphs = map[rune]byte{
	'0': 0x77,
	'1': 0x11,
	'2': 0x6b,
	'3': 0x3b,
	'4': 0x1d,
	'5': 0x3e,
	'6': 0x7e,
	'7': 0x13,
	'8': 0x7f,
	'9': 0x3f,
	'-': 0x08,
}
