// The reader of a board's own segment table: the codes of real-world
// sources in every notation, what is no code left out, and where each code
// is. The conversion's own text formats are read back in
// tests/cli/stream/FormatsReadBackTest.cpp.

#include "cli/wiring/TableReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using codes::Code;
using codes::wiring::readTableEntries;
using codes::wiring::TableEntry;

namespace {

// What a case states about one entry: its code and the width of its notation. The label, place and
// written text that a TableEntry also carries are dropped by read, so a case here cannot fail on
// them.
struct Expected {
    Code value;
    // Taken from how the number is written, not from its value: 0x3F and 0x06 give 8 at four bits
    // a hex digit, 0x0C3F gives 16, B1111101 gives 7 for its seven digits, and 7'h3F gives the 7
    // it states. A plain decimal such as 63 shows no width and gives 0, even inside a Rust [u8;
    // 10].
    int notatedBits;
    bool operator==(const Expected&) const = default;
};

// GoogleTest prints a mismatch through this operator and finds it by argument-dependent lookup, so
// it has to stay in the namespace of Expected. Without it a failure would show the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const Expected& e)
{
    // std::hex stays in force on the stream until changed, hence std::dec before the width: {0xC0,
    // 16} prints as 0xc0/16 and not as 0xc0/10.
    return out << "0x" << std::hex << e.value << std::dec << "/" << e.notatedBits;
}

std::vector<Expected> read(const std::string& text, const std::string& fileName = {})
{
    std::vector<Expected> values;
    for (const TableEntry& entry : readTableEntries(text, fileName))
        values.push_back({entry.value, entry.notatedBits});
    return values;
}

// The same notatedBits for every value.
std::vector<Expected> codesOf(std::vector<Code> values, int notatedBits)
{
    std::vector<Expected> expected;
    for (const Code value : values)
        expected.push_back({value, notatedBits});
    return expected;
}

// A lit segment is a 1 here and bit 0 is segment a: 0x06 has bits 1 and 2 set, segments b and c,
// the digit 1.
const std::vector<Code> cathode = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
// Each value is the 8-bit complement of the one above it: 0xFF - 0x3F = 0xC0, 0xFF - 0x06 = 0xF9.
// Bit 7 is therefore set in all ten, unlike in the 7-bit list below.
const std::vector<Code> anode = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90};
// The common-anode digits of a 7-bit decoder (g ... a).
const std::vector<Code> anode7 = {0x40, 0x79, 0x24, 0x30, 0x19, 0x12, 0x02, 0x78, 0x00, 0x10};

struct Case {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores only; GoogleTest aborts at registration otherwise.
    const char* name;
    // The reader may take a hint from the name: d.memh goes with two lines of digits, 06 and 07,
    // that are expected as 8-bit hex. Where it is empty, the text alone has to settle the
    // notation.
    const char* fileName;
    const char* text;
    // In the order the reader returns entries, which for arms with numeric labels is the order of
    // the labels: the C switch writes case 1 before case 0 and still expects 0x3F before 0x06. Its
    // default arm gives no entry. An empty list says that nothing may be found.
    std::vector<Expected> expected;
};

// clang-format off
const Case cases[] = {
    {"arduino_sketch_with_loop_and_pins", "clock.ino", R"(// Common anode display on pins 2-8
#include <Arduino.h>
#define DIGIT_COUNT 10

const byte segmentPins[] = {2, 3, 4, 5, 6, 7, 8};
const uint8_t PROGMEM digits[10] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99,
                                    0x92, 0x82, 0xF8, 0x80, 0x90};  /* 0-9 */

void setup() {
  for (int i = 0; i < 7; i++) pinMode(segmentPins[i], OUTPUT);
}

void loop() {
  for (int d = 0; d < DIGIT_COUNT; d++) { show(pgm_read_byte(&digits[d])); delay(500); }
}
)", codesOf(anode, 8)},
    {"arduino_binary_constants_and_casts", "", R"(byte digits[] = {
  B00111111, B00000110, (byte)0b01011011, static_cast<uint8_t>(0x4F), 0X66u,
  0x6DUL, B1111101, 0b0000'0111, 0x7f, 0x6F
};)", {{0x3F, 8}, {0x06, 8}, {0x5B, 8}, {0x4F, 8}, {0x66, 8}, {0x6D, 8}, {0x7D, 7}, {0x07, 8}, {0x7F, 8}, {0x6F, 8}}},
    {"c_decimal_list_with_sizes", "", "static const int16_t font[2][5] = {{63, 6, 91, 79, 102}, {109, 125, 7, 127, 111}};",
     codesOf(cathode, 0)},
    {"sketch_with_a_switch_beside_its_table", "", R"(const uint8_t digits[] = {0x3F, 0x06, 0x5B, 0x4F};
void loop() {
  switch (mode) { case 0: delay(100); break; case 1: show(0x40); break; }
})", codesOf({0x3F, 0x06, 0x5B, 0x4F}, 8)},
    {"calls_without_a_list_and_defines", "", R"(#define BLANK 0xFF
#define MINUS \
    0xBF
void loop() { tm.setSegments(0x3F); delay(1000); tm.setSegments(0b00000110); }
)", codesOf({0x3F, 0x06}, 8)},
    {"go_array_size_before_its_type", "", "var digits = [3]byte{63, 6, 91}", codesOf({63, 6, 91}, 0)},
    {"c_wide_codes", "", "const uint16_t font14[] = { 0x0C3F, 0x0406, 0x00DB };",
     codesOf({0x0C3F, 0x0406, 0x00DB}, 16)},
    {"c_switch", "", R"(uint8_t seg(int d) {
  switch (d) {
    case 1: return 0x06;
    case 0: return 0x3F;
    case '2': return 0x5B;
    default: return 0x00;
  }
})", codesOf({0x3F, 0x06, 0x5B}, 8)},
    {"python_module", "digits.py", R"("""Digits for a TM1637 module, bit 0 = a."""
import tm1637  # 4 digits

SEGMENTS = bytes([0x3F, 0x06, 0x5B, 0x4F, 0x66,  # 0-4
                  0x6D, 0x7D, 0x07, 0x7F, 0x6F])
for i in range(10):
    print(SEGMENTS[i])
)", codesOf(cathode, 8)},
    {"python_byte_string_as_printed", "", R"(DIGITS = b'?\x06[Ofm}\x07\x7fo')", codesOf(cathode, 8)},
    {"python_dict", "", "FONT = {0: 0x3F, 1: 0x06, 2: 0x5B}", codesOf({0x3F, 0x06, 0x5B}, 8)},
    {"rust_const", "digits.rs", R"(/// Segments g..a.
#[rustfmt::skip]
pub const DIGITS: [u8; 10] = [0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F_u8];
let DIGITS2: [u8; 10] = [0b0011_1111u8, 6, 91, 79, 102, 109, 125, 7, 127, 111];
)", {{0x3F, 8}, {0x06, 8}, {0x5B, 8}, {0x4F, 8}, {0x66, 8}, {0x6D, 8}, {0x7D, 8}, {0x07, 8}, {0x7F, 8}, {0x6F, 8},
     {0x3F, 8}, {6, 0}, {91, 0}, {79, 0}, {102, 0}, {109, 0}, {125, 0}, {7, 0}, {127, 0}, {111, 0}}},
    {"rust_byte_string", "", R"(static FONT: &[u8; 3] = b"\x3f\x06\x5b";)", codesOf({0x3F, 0x06, 0x5B}, 8)},
    {"verilog_decoder", "seg7.v", R"(module seg7 (input [3:0] bcd, output reg [6:0] seg);
  // active low, g..a
  always @(*) begin
    case (bcd)
      4'h0: seg = 7'b100_0000;
      4'h1: seg = 7'b1111001;
      4'h3: seg = 7'b0110000;
      4'h2: seg = 7'b0100100;
      4'd4: seg = 7'b0011001;
      4'd5: begin seg[6:0] = 7'b0010010; end
      4'd6: seg = 7'b0000010;
      4'd7: seg = 7'b1111000;
      4'd8: seg = 7'b0000000;
      4'd9: seg = 7'b0010000;
      default: seg = 7'b1111111;
    endcase
  end
endmodule
)", codesOf(anode7, 7)},
    {"verilog_decoder_beside_digit_mux", "top.v", R"(always @(*) case (sel) 2'b00: an = 4'b1110; 2'b01: an = 4'b1101; endcase
always @(*) case (x) 0: seg = 8'hC0; 1: seg = 8'hF9; 2: seg = 8'hA4; default: seg = 8'hFF; endcase
)", codesOf({0xC0, 0xF9, 0xA4}, 8)},
    {"verilog_complements_and_literals", "", R"(assign digits = '{~7'b0111111, ~'h06, 8'h5B, 'h4F};)",
     {{0x40, 7}, {0xF9, 8}, {0x5B, 8}, {0x4F, 8}}},
    {"verilog_ternary_decoder", "", R"(assign seg = (bcd == 4'd0) ? 7'h3F :
             (bcd == 4'd1) ? 7'h06 :
             (4'd2 === bcd) ? 7'h5B : 7'h00;
if (d != 0) led = 1'b1;)", {{0x3F, 7}, {0x06, 7}, {0x5B, 7}, {0x00, 7}, {0x01, 1}}},
    {"verilog_rom_assignments", "", R"(reg [6:0] rom [0:9];
initial begin
  rom[0] = 7'h3F; rom[1] = 7'h06; rom[2] = 7'h5B;
  #10 $display("%h", rom[0]);
end)", codesOf({0x3F, 0x06, 0x5B}, 7)},
    {"vhdl_case", "seg.vhd", R"(library ieee;
use ieee.std_logic_1164.all;
-- common anode, gfedcba
entity seg7 is port (bcd : in std_logic_vector(3 downto 0); seg : out std_logic_vector(6 downto 0)); end seg7;
architecture rtl of seg7 is begin
  process (bcd) begin
    case bcd is
      when "0001" => seg <= "1111001";
      when "0000" => -- 0x3F for common cathode
        seg <= "1000000";
      when x"2" => seg <= b"010_0100";
      when others => seg <= "1111111";
    end case;
  end process;
end rtl;
)", codesOf({0x40, 0x79, 0x24}, 7)},
    // Pasted without its entity: its -- comments are still comments.
    {"vhdl_case_snippet", "", R"(case digit is
  when "0000" => seg <= "1000000"; -- 0
  when "0001" => seg <= "1111001"; -- 1
  when others => seg <= "1111111";
end case;
)", codesOf({0x40, 0x79}, 7)},
    {"vhdl_selected_and_conditional", "", R"(architecture a of b is begin
  with bcd select seg <= x"C0" when "0000", x"F9" when "0001", x"FF" when others;
  led <= "0100100" when bcd = "0010" else "0110000" when bcd = "0011" else "1111111";
end a; -- std_logic
)", {{0xC0, 8}, {0xF9, 8}, {0x24, 7}, {0x30, 7}}},
    {"vhdl_constant_aggregate", "", R"(type rom_t is array (0 to 2) of std_logic_vector(7 downto 0);
constant ROM : rom_t := (x"3F", x"06", x"5B");)", codesOf({0x3F, 0x06, 0x5B}, 8)},
    {"readmemh_file", "font.mem", "// digits\n@0000\n3F 06\n5B // two\n4F\n66\n6D\n7D\n07\n7F\n6F\n",
     codesOf(cathode, 8)},
    {"readmemh_with_byte_order_mark", "", "\xEF\xBB\xBF" "3F\r\n06\r\n", codesOf({0x3F, 0x06}, 8)},
    {"readmemh_digits_only_by_name", "d.memh", "06\n07\n", codesOf({0x06, 0x07}, 8)},
    {"readmemh_line_that_starts_like_a_directive", "f.mem", "DB 06\n", codesOf({0xDB, 0x06}, 8)},
    {"bare_hex_by_letters", "", "3F 06 5B", codesOf({0x3F, 0x06, 0x5B}, 8)},
    {"bare_hex_by_padding", "", "06 10 12", codesOf({0x06, 0x10, 0x12}, 8)},
    {"bare_binary", "", "00111111 00000110\n1011011", {{0x3F, 8}, {0x06, 8}, {0x5B, 7}}},
    {"bare_decimal", "", "63, 6, 91", codesOf({63, 6, 91}, 0)},
    {"avr_listing", "font.inc", R"(; digits, common cathode
.cseg
digits:
    .db 0x3F, 0x06 ; 0 1
    .DB $5B, 0b01001111
    ldi r16, 10
    .db 66h, "AB", ';'
)", {{0x3F, 8}, {0x06, 8}, {0x5B, 8}, {0x4F, 8}, {0x66, 8}}},
    {"8051_listing", "", R"(        ORG 0100H
TABLE:  DB 0C0H, 0F9H, 0A4h, 0B0h   ; 0-3
        db 10011001B, %10010010
        mov a, #3Fh
)", codesOf({0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92}, 8)},
    {"z80_listing", "", "digits: DEFB 3Fh,06h\n        defb 5BH ; two\n", codesOf({0x3F, 0x06, 0x5B}, 8)},
    {"6502_listing", "", "digits: .byte $3F, $06, %01011011 ; 0-2\n        lda #$3F\n", codesOf({0x3F, 0x06, 0x5B}, 8)},
    {"masm_label_without_colon", "", "SEGS DB 3Fh, 06h\n", codesOf({0x3F, 0x06}, 8)},
    {"pic_table", "digits.inc", R"(digits
    addwf PCL, f
    retlw b'00111111' ; 0
    RETLW B'00000110'
    retlw H'5B'
    retlw D'79'
    retlw .102
    retlw 0x6D
    dt 0x7D, 0x07
)", {{0x3F, 8}, {0x06, 8}, {0x5B, 8}, {79, 0}, {102, 0}, {0x6D, 8}, {0x7D, 8}, {0x07, 8}}},
    {"window_code_text", "", "$3F,$06,$5B,", codesOf({0x3F, 0x06, 0x5B}, 8)},
    {"window_code_text_wide_and_copied", "", "$0C3F,x$00000406,", {{0x0C3F, 16}, {0x0406, 32}}},
    {"intel_hex", "font.hex", ":030000003F065B1D\n:00000001FF\n", codesOf({0x3F, 0x06, 0x5B}, 8)},
    // Nothing here is a code.
    {"no_codes", "", "int main(void) { return 0x3Fx; }  // 0x3F\n/* 0x06 */ # 0x5B", {}},
    {"wider_than_32_bits", "", "{0x123456789, 0x3F, 64'h3F, 40'h1, 0x0000000000, 4294967296, 4294967295}",
     {{0x3F, 8}, {0xFFFFFFFF, 0}}},
    {"floats_and_unknown_bits", "", "{1.5, 2e3, 8'bxxxx0000, 0x3F}", codesOf({0x3F}, 8)},
    {"empty", "", "", {}},
};
// clang-format on

class ReadsNotation : public testing::TestWithParam<Case> {};

// Vectors are compared whole, so a pin, loop bound, array size or delay wrongly taken for a code
// fails a case as surely as a missed code does. The limit is 32 bits: 4294967295 is kept, while
// 4294967296 is left out, and so is 64'h3F for its stated size although its value is small.
TEST_P(ReadsNotation, GivesTheCodesInOrder)
{
    EXPECT_EQ(read(GetParam().text, GetParam().fileName), GetParam().expected);
}

// The lambda puts the case's name in place of a running number, so one notation can be run by
// itself, as TableReader/ReadsNotation.GivesTheCodesInOrder/c_switch.
INSTANTIATE_TEST_SUITE_P(TableReader, ReadsNotation, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(TableReader, PlacesEachCodeWhereItIsWritten)
{
    // Lines and columns count from 1 and a tab is one column: on the third line the tab is column
    // 1 and the ~ column 2, b and its quote take 10 and 11, and the escape starts at 12. The 2 in
    // d[2] is a size and gives no entry.
    const std::string text = "const uint8_t d[2] = {\n  0x3F,\n\t~8'hF9, b\"\\x5b?\"};";
    const std::vector<TableEntry> entries = readTableEntries(text);
    // Has to stop the test on a mismatch: the loop below indexes the four places by the number of
    // entries, and a fifth entry would read past them.
    ASSERT_EQ(entries.size(), 4u);
    const struct {
        std::size_t line, column;
        const char* written;
    } places[] = {{2, 3, "0x3F"}, {3, 2, "~8'hF9"}, {3, 12, "\\x5b"}, {3, 16, "?"}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].line, places[i].line) << i;
        EXPECT_EQ(entries[i].column, places[i].column) << i;
        EXPECT_EQ(entries[i].written, places[i].written) << i;
    }
    // The complement is taken inside the literal's 8 bits, so ~8'hF9 is 0x06 and not 0xFFFFFF06.
    EXPECT_EQ(entries[1].value, 0x06u);
}

TEST(TableReader, PlacesCodesOfCaseArmsAndAssemblerLines)
{
    // The arms are written with label 1 first and come back sorted by label, yet each keeps the
    // place of its own code: the first entry points to the third line, where 7'h3F starts at
    // column 15.
    const std::string verilog = "case (x)\n  4'h1: seg = 7'h06;\n  4'h0: seg = 7'h3F;\nendcase\n";
    const std::vector<TableEntry> arms = readTableEntries(verilog);
    ASSERT_EQ(arms.size(), 2u);
    EXPECT_EQ(arms[0].written, "7'h3F");
    EXPECT_EQ(arms[0].line, 3u);
    EXPECT_EQ(arms[0].column, 15u);

    const std::vector<TableEntry> data = readTableEntries("; x\r\nt: .db 1, 0C0h\r\n");
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[1].written, "0C0h");
    EXPECT_EQ(data[1].line, 2u);
    EXPECT_EQ(data[1].column, 11u);
}

// Any bytes: no throw, entries inside the text, read alike twice.
TEST(TableReader, ReadsAMegabyteOfRandomBytes)
{
    std::string text(1 << 20, '\0');
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::uint32_t state = 12345;
    for (char& c : text) {
        state = state * 1664525u + 1013904223u;
        // Takes the top byte, since the low bits of a generator modulo a power of two repeat after
        // short periods; the lowest one merely alternates here.
        c = static_cast<char>(state >> 24);
    }
    const std::vector<TableEntry> entries = readTableEntries(text);
    for (const TableEntry& entry : entries)
        ASSERT_FALSE(entry.written.empty());
    // Compares the counts only. A difference would mean that the result depends on something
    // besides the text, such as state kept between calls.
    EXPECT_EQ(readTableEntries(text).size(), entries.size());
}

} // namespace
