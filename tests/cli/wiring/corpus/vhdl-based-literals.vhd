-- font: a VHDL decoder from integers to codes written as based literals, bit 0 A to bit 6 G lit high; a based literal names no width, so its codes are read as bytes
-- segments: 7
-- anode: no
-- order: HGFEDCBA
-- taken: the characters from the case labels
-- wrong: none

process (n)
begin
  case n is
    when 0 => seg <= to_unsigned(16#3F#, 7);
    when 1 => seg <= to_unsigned(16#06#, 7);
    when 2 => seg <= to_unsigned(16#5B#, 7);
    when 3 => seg <= to_unsigned(16#4F#, 7);
    when 4 => seg <= to_unsigned(16#66#, 7);
    when 5 => seg <= to_unsigned(16#6D#, 7);
    when 6 => seg <= to_unsigned(16#7D#, 7);
    when 7 => seg <= to_unsigned(16#07#, 7);
    when 8 => seg <= to_unsigned(16#7F#, 7);
    when 9 => seg <= to_unsigned(16#6F#, 7);
    when others => seg <= to_unsigned(16#40#, 7);
  end case;
end process;
