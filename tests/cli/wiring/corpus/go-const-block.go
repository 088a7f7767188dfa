// font: a Go package's typed constants in a const block, the digits named in words (bit 7 the point, then A to G)
// segments: 7
// anode: no
// order: HABCDEFG
// taken: the characters from the constants' names
// wrong: none

package max7219

const (
	Zero  byte = 0x7E
	One   byte = 0x30
	Two   byte = 0x6D
	Three byte = 0x79
	Four  byte = 0x33
	Five  byte = 0x5B
	Six   byte = 0x5F
	Seven byte = 0x70
	Eight byte = 0x7F
	Nine  byte = 0x7B
	Dash  byte = 0x01
)
