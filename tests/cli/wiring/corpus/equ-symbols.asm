; font: an 8051 program's digits as EQU symbols for a common-anode digit on P1 (bit 0 A to bit 6 G, bit 7 the point, dark)
; segments: 7
; anode: yes
; order: HGFEDCBA
; taken: the characters from the constants' names
; wrong: none

ZERO    EQU 0C0H
ONE     EQU 0F9H
TWO     EQU 0A4H
THREE   EQU 0B0H
FOUR    EQU 099H
FIVE    EQU 092H
SIX     EQU 082H
SEVEN   EQU 0F8H
EIGHT   EQU 080H
NINE    EQU 090H
