; font: an AVR program's digit table in flash, a .db and a comment per digit (bit 0 A to bit 6 G)
; segments: 7
; anode: no
; order: HGFEDCBA
; taken: the characters from the comments
; wrong: none

digits:
    .db 0x3F    ; 0
    .db 0x06    ; 1
    .db 0x5B    ; 2
    .db 0x4F    ; 3
    .db 0x66    ; 4
    .db 0x6D    ; 5
    .db 0x7D    ; 6
    .db 0x07    ; 7
    .db 0x7F    ; 8
    .db 0x6F    ; 9
