; font: a PIC program's lookup of common-anode digits by retlw (bit 0 A to bit 6 G, bit 7 the point, dark), a comment per digit
; segments: 7
; anode: yes
; order: HGFEDCBA
; taken: the characters from the comments
; wrong: none

SEGTAB  addwf   PCL, F
        retlw   b'11000000'     ; 0
        retlw   b'11111001'     ; 1
        retlw   b'10100100'     ; 2
        retlw   b'10110000'     ; 3
        retlw   b'10011001'     ; 4
        retlw   b'10010010'     ; 5
        retlw   b'10000010'     ; 6
        retlw   b'11111000'     ; 7
        retlw   b'10000000'     ; 8
        retlw   b'10010000'     ; 9
