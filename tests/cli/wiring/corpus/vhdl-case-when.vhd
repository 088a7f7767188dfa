-- font: a VHDL BCD decoder whose case labels are the digits' bits, seg = "abcdefg" driven low to light
-- segments: 7
-- anode: yes
-- order: A,B,C,D,E,F,G
-- taken: the characters from the case labels
-- wrong: none

process (bcd)
begin
  case bcd is
    when "0000" => seg <= "0000001";
    when "0001" => seg <= "1001111";
    when "0010" => seg <= "0010010";
    when "0011" => seg <= "0000110";
    when "0100" => seg <= "1001100";
    when "0101" => seg <= "0100100";
    when "0110" => seg <= "0100000";
    when "0111" => seg <= "0001111";
    when "1000" => seg <= "0000000";
    when "1001" => seg <= "0000100";
    when others => seg <= "1111111";
  end case;
end process;
