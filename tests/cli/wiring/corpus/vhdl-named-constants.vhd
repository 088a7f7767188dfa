-- font: a VHDL package's constants DIGIT_0 to DIGIT_9 and CHAR_MINUS, "abcdefg" lit high
-- segments: 7
-- anode: no
-- order: A,B,C,D,E,F,G
-- taken: the characters from the constants' names
-- wrong: none

package digits_pkg is
  constant DIGIT_0    : std_logic_vector(6 downto 0) := "1111110";
  constant DIGIT_1    : std_logic_vector(6 downto 0) := "0110000";
  constant DIGIT_2    : std_logic_vector(6 downto 0) := "1101101";
  constant DIGIT_3    : std_logic_vector(6 downto 0) := "1111001";
  constant DIGIT_4    : std_logic_vector(6 downto 0) := "0110011";
  constant DIGIT_5    : std_logic_vector(6 downto 0) := "1011011";
  constant DIGIT_6    : std_logic_vector(6 downto 0) := "1011111";
  constant DIGIT_7    : std_logic_vector(6 downto 0) := "1110000";
  constant DIGIT_8    : std_logic_vector(6 downto 0) := "1111111";
  constant DIGIT_9    : std_logic_vector(6 downto 0) := "1111011";
  constant CHAR_MINUS : std_logic_vector(6 downto 0) := "0000001";
end package;
