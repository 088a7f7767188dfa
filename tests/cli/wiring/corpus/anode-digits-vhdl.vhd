-- font: a common-anode board's digits, seg(6) = A down to seg(0) = G, no point
-- segments: 7
-- anode: yes
-- order: A,B,C,D,E,F,G
-- wrong: none

constant DIGITS : digit_table := ("0000001", "1001111", "0010010", "0000110", "1001100",
                                  "0100100", "0100000", "0001111", "0000000", "0000100");
