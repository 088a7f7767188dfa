; font: the Adafruit LED Backpack's 7-segment numbertable, as TM1637Display's digitToSegment (bit 0 A to bit 6 G)
; segments: 7
; anode: no
; order: HGFEDCBA
; taken: the sixteen hexadecimal digits 0-9 A-F
; wrong: none

; hex digits
hexdigits: .db 0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07
           .db 0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71
