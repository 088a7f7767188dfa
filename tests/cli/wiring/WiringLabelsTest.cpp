// The reader of a board's own segment table: the character each entry is
// said to stand for (by a comment, a key, an arm's label, a constant's
// name, a pair, an enumeration's member), and the notations that spell a
// code out of named segments, rows of bits or based literals.

#include "cli/wiring/TableReader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using codes::Code;
using codes::wiring::LabelSource;
using codes::wiring::readTable;
using codes::wiring::readTableEntries;
using codes::wiring::TableEntry;
using codes::wiring::TableReading;

namespace {

// Labels beyond ASCII are single bytes of that encoding even where the text is UTF-8: a comment
// with \xC2\xB0 has to come out as 0xB0, and one with the Cyrillic letter \xD0\x92 as 0xC2.
constexpr int degree = 0xB0; // ° in Windows-1251

// One entry as a case expects it, with the character it is said to stand for. The defaults mean no
// label, so {0x79, 8} states that the reader must find none, not that the label goes unchecked:
// the comparison covers all five members.
struct Want {
    Code value;
    int notatedBits;
    // An int, so that -1 for no label stays apart from the bytes 0 to 255; in a signed char the
    // byte 0xFF would be the same as -1.
    int label = -1;
    // Says which evidence won. The Verilog case with comments beside its arms expects comment for
    // the two arms that have one and caseLabel for the third, so a right character from the wrong
    // source still fails.
    LabelSource source = LabelSource::none;
    // Set when the label is a character together with its decimal point: the comment 1. and the
    // name SEG_1_DP both give '1' with this flag. A point by itself, as in SEG_POINT or DIGIT_DOT,
    // is the label '.' without it.
    bool withPoint = false;
    bool operator==(const Want&) const = default;
};

const char* sourceName(LabelSource source)
{
    // There is no default arm, so a compiler can warn when LabelSource gains a member that is not
    // listed here; the return after the switch then serves for such a value.
    switch (source) {
    case LabelSource::none:
        return "none";
    case LabelSource::comment:
        return "comment";
    case LabelSource::key:
        return "key";
    case LabelSource::caseLabel:
        return "caseLabel";
    case LabelSource::name:
        return "name";
    case LabelSource::pair:
        return "pair";
    case LabelSource::enumMember:
        return "enumMember";
    }
    return "?";
}

// Used by GoogleTest to print a mismatch. {0x86, 8, '1', name, true} reads 0x86/8 '1' name with
// point, and an entry without a label reads 0x79/8 -1 none.
std::ostream& operator<<(std::ostream& out, const Want& w)
{
    out << "0x" << std::hex << w.value << std::dec << "/" << w.notatedBits << " ";
    // Quotes visible ASCII only, 0x21 to 0x7E. A space, the degree sign and a missing label go out
    // as the numbers 32, 176 and -1, in decimal because the line above has switched the stream
    // back.
    if (w.label >= 0x21 && w.label < 0x7F)
        out << "'" << static_cast<char>(w.label) << "'";
    else
        out << w.label;
    return out << " " << sourceName(w.source) << (w.withPoint ? " with point" : "");
}

// Goes through readTable and keeps its entries alone. The names it reports as undefined are
// dropped here, as are places and written texts; the single tests further down check those.
std::vector<Want> read(const std::string& text, const std::string& fileName = {})
{
    std::vector<Want> got;
    for (const TableEntry& e : readTable(text, fileName).entries)
        got.push_back({e.value, e.notatedBits, e.label, e.labelSource, e.withPoint});
    return got;
}

// Entries of one notated width, each labelled alike.
std::vector<Want> labelled(const std::vector<Code>& values, int notatedBits, const std::string& labels,
                           LabelSource source)
{
    // labels runs in step with values: {0x3F, 0x06} with "01" wants '0' for 0x3F and '1' for 0x06.
    // Nothing checks the lengths: a string one short would give the last value the label 0, and a
    // longer one has its tail ignored. Entries with a point cannot be made here and are spelled
    // out in their cases.
    std::vector<Want> wants;
    // The cast keeps a byte above 127 from turning negative where char is signed, which could
    // clash with the -1 of no label.
    for (std::size_t i = 0; i < values.size(); ++i)
        wants.push_back({values[i], notatedBits, static_cast<unsigned char>(labels[i]), source});
    return wants;
}

// Wants entries with neither label nor source. It serves, among others, the texts that offer
// something close to a label which must not be believed: the name SEG_10, a switch with the
// numbers 0 and 16, one comment digit beside two codes.
std::vector<Want> unlabelled(const std::vector<Code>& values, int notatedBits)
{
    std::vector<Want> wants;
    for (const Code value : values)
        wants.push_back({value, notatedBits});
    return wants;
}

// Short names for the tables below. arm covers more than a switch: VHDL choices, match arms in
// Rust and Python and the indexes of a VHDL named aggregate are expected under it too. Case has a
// member called name as well, but the initializers stand outside that struct, so name there is
// this constant.
constexpr LabelSource comment = LabelSource::comment, key = LabelSource::key, arm = LabelSource::caseLabel,
                      name = LabelSource::name, pair = LabelSource::pair, member = LabelSource::enumMember;

// The unnamed namespace matters: the other test of the reader has its own Case with a different
// type of expected, and two such types with external names in one program would break the one
// definition rule.
struct Case {
    const char* name;
    const char* fileName;
    const char* text;
    // In the order the reader returns entries, which is not always the order of writing. Arms are
    // sorted by label: the C switch writes case '-' third and expects its 0x40 first, since '-' is
    // 0x2D and '0' is 0x30. Keyed entries keep their written order, as '8' before '0' in the
    // Python dictionary.
    std::vector<Want> expected;
};

// clang-format off
const Case labelCases[] = {
    // Comments beside the codes.
    {"c_comment_after_each_code", "", R"(const uint8_t digits[] = {
    0b00111111, // 0
    0b00000110, //1
    0b01011011, // '2'
    0x77,       /* A */
    0x40,       // minus
    0x00,       // blank
    0x63,       // degree
    0x86,       // 1.
    0x08,       // _
    0x71,       // char F
    0x79,       // common anode 1
};)", {{0x3F, 8, '0', comment}, {0x06, 8, '1', comment}, {0x5B, 8, '2', comment}, {0x77, 8, 'A', comment},
       {0x40, 8, '-', comment}, {0x00, 8, ' ', comment}, {0x63, 8, degree, comment}, {0x86, 8, '1', comment, true},
       {0x08, 8, '_', comment}, {0x71, 8, 'F', comment}, {0x79, 8}}},
    {"c_comments_that_describe_their_character", "", R"(const uint8_t font[] = {
    0x3F, // 0 - zero
    0x06, // 0x31 '1'
    0x79, // E: error
    0x5B, // 2 - 3
    0x4F, // '3' or '4'
    0x66, // 4 = four
    0x6D, // 5 - six
};)", {{0x3F, 8, '0', comment}, {0x06, 8, '1', comment}, {0x79, 8, 'E', comment}, {0x5B, 8}, {0x4F, 8},
       {0x66, 8, '4', comment}, {0x6D, 8}}},
    {"c_comment_before_each_code", "", "uint8_t d[] = { /* 0 */ 0x3F, /* 1 */ 0x06, /* 2 */ 0x5B };",
     labelled({0x3F, 0x06, 0x5B}, 8, "012", comment)},
    {"arduino_binary_with_comments", "sketch.ino", R"(byte digits[] = {
  B11111100, // 0
  B01100000, // 1
  B11011010  // 2
};)", labelled({0xFC, 0x60, 0xDA}, 8, "012", comment)},
    {"python_hash_comments_and_a_range", "digits.py", R"(DIGITS = [
    0x3F,  # 0
    0x06, 0x5B, 0x4F,  # 1-3
    0x66,  # four
]
)", labelled({0x3F, 0x06, 0x5B, 0x4F, 0x66}, 8, "01234", comment)},
    {"lines_carrying_two_codes", "", R"(const uint8_t font[] = {
  0x3F, 0x06, // 0 1
  0x5B, 0x4F, // 2, 3
  0x66, 0x6D, // 4-5
  0x7D, 0x07, // six
};)", {{0x3F, 8, '0', comment}, {0x06, 8, '1', comment}, {0x5B, 8, '2', comment}, {0x4F, 8, '3', comment},
       {0x66, 8, '4', comment}, {0x6D, 8, '5', comment}, {0x7D, 8}, {0x07, 8}}},
    {"utf8_and_cyrillic_in_comments", "", "uint8_t d[] = {\n 0x63, // \xC2\xB0\n 0x7F, // \xD0\x92\n};",
     {{0x63, 8, degree, comment}, {0x7F, 8, 0xC2, comment}}},
    {"assembler_comments", "font.inc", R"(digits: .db 0x3F ; 0
        .db 0x06 ; 1
        .db 0x6F ; 9
        .db 0x5B, 0x4F ; 2 3
)", labelled({0x3F, 0x06, 0x6F, 0x5B, 0x4F}, 8, "01923", comment)},
    {"pic_retlw_comments", "", "    retlw b'00111111' ; 0\n    retlw b'00000110' ; 1\n",
     labelled({0x3F, 0x06}, 8, "01", comment)},
    {"vhdl_comments", "", R"(constant ROM : rom_t := (
  "1000000", -- 0
  "1111001", -- 1
  "0100100"  -- 2
); -- std_logic)", labelled({0x40, 0x79, 0x24}, 7, "012", comment)},
    {"lua_keys", "font.lua", R"(local named = { [0] = 0x3F, [1] = 0x06, ["A"] = 0x77, b = 0x7C }
)", {{0x3F, 8, '0', key}, {0x06, 8, '1', key}, {0x77, 8, 'A', key}, {0x7C, 8, 'b', key}}},
    {"lua_list_with_comments", "", "local font = {\n  0x3F, -- 0\n  0x06, -- 1\n}\n",
     labelled({0x3F, 0x06}, 8, "01", comment)},

    // Keys.
    {"python_dict_out_of_order", "", "FONT = {'8': 0x7F, '0': 0x3F, 'A': 0x77, \"-\": 0x40, ' ': 0x00}",
     labelled({0x7F, 0x3F, 0x77, 0x40, 0x00}, 8, "80A- ", key)},
    {"python_dict_of_numbers", "", "FONT = {3: 0x4F, 1: 0x06, 0: 0x3F, 10: 0x77}",
     labelled({0x4F, 0x06, 0x3F, 0x77}, 8, "310A", key)},
    {"micropython_dict_of_consts", "", "from micropython import const\nFONT = {'0': const(0x3F), 'minus': const(0x40)}",
     labelled({0x3F, 0x40}, 8, "0-", key)},
    {"javascript_object", "font.js", "const FONT = { '0': 0x3F, A: 0x77, \"b\": 0x7C, MINUS: 0x40 };",
     labelled({0x3F, 0x77, 0x7C, 0x40}, 8, "0Ab-", key)},
    {"go_map_literal", "font.go", "var font = map[rune]byte{'0': 0x3F, '1': 0x06, 'A': 0x77}",
     labelled({0x3F, 0x06, 0x77}, 8, "01A", key)},
    {"c_designated_initializers", "", "const uint8_t font[128] = { ['0'] = 0x3F, ['1'] = 0x06, [0x2D] = 0x40 };",
     {{0x3F, 8, '0', key}, {0x06, 8, '1', key}, {0x40, 8, '-', key}}},
    {"c_designated_numeric_indexes", "", "const uint8_t font[] = { [0] = 0x3F, [2] = 0x5B, [1] = 0x06 };",
     labelled({0x3F, 0x5B, 0x06}, 8, "021", key)},
    {"csharp_indexer_initializer", "Font.cs", R"(var font = new Dictionary<char, byte> { ['0'] = 0x3F, ['A'] = 0x77 };)",
     labelled({0x3F, 0x77}, 8, "0A", key)},
    {"verilog_rom_assignments", "", "initial begin\n  rom[0] = 7'h3F; rom[1] = 7'h06; rom[4'hA] = 7'h77;\nend",
     labelled({0x3F, 0x06, 0x77}, 7, "01A", key)},

    // Case labels.
    {"verilog_case_labels", "seg7.v", R"(always @(*) case (bcd)
  4'b0000 : seg = 7'b1000000;
  4'd1: seg = 7'b1111001;
  4'hA: seg = 7'b0001000;
  4'd9: seg = 7'b0010000;
  default: seg = 7'b1111111;
endcase)", labelled({0x40, 0x79, 0x10, 0x08}, 7, "019A", arm)},
    // The numbers only index the arms; the comments name the characters.
    {"verilog_case_labels_beside_comments", "", R"(case (d)
  4'd0: seg = 7'b1110111; // A
  4'd1: seg = 7'b1111100; // b
  4'd2: seg = 7'b0111001;
endcase)", {{0x77, 7, 'A', comment}, {0x7C, 7, 'b', comment}, {0x39, 7, '2', arm}}},
    {"verilog_arms_without_case", "", R"(4'h0: seg = 7'b1000000;
4'h1: seg = 7'b1111001;
4'h2: seg = 7'b0100100;
default: seg = 7'b1111111;
)", labelled({0x40, 0x79, 0x24}, 7, "012", arm)},
    {"verilog_shared_arms_without_case", "", "4'h0: seg = 7'h3F;\n4'h1, 4'h7: seg = 7'h06;\n4'hA: seg = ~7'h08;\n",
     {{0x3F, 7, '0', arm}, {0x06, 7}, {0x77, 7, 'A', arm}}},
    {"systemverilog_unique_case", "seg.sv", R"(always_comb unique case (d)
  4'h0: seg = 7'h3F;
  4'h1: seg = 7'h06;
  default: seg = '0;
endcase)", labelled({0x3F, 0x06}, 7, "01", arm)},
    {"verilog_shared_arm_is_ambiguous", "", R"(case (d)
  4'h0: seg = 7'h3F;
  4'h1, 4'h7: seg = 7'h06;
endcase)", {{0x3F, 7, '0', arm}, {0x06, 7}}},
    // Arms labelled by characters go in the order of the characters, as
    // arms labelled by numbers do.
    {"c_switch_labels", "", R"(uint8_t seg(char c) {
  switch (c) {
    case '0': return 0x3F;
    case 'A': case 'a': return 0x77;
    case '-': return 0x40;
    case 'b': case 'B': return 0x7C;
    default: return 0;
  }
})", {{0x40, 8, '-', arm}, {0x3F, 8, '0', arm}, {0x7C, 8}, {0x77, 8}}},
    {"c_switch_numbers_are_hex_digits", "", R"(switch (d) { case 3: return 0x4F; case 0: return 0x3F; case 15: return 0x71; })",
     labelled({0x3F, 0x4F, 0x71}, 8, "03F", arm)},
    {"c_switch_numbers_past_fifteen_say_nothing", "", R"(switch (d) { case 0: return 0x3F; case 16: return 0x06; })",
     unlabelled({0x3F, 0x06}, 8)},
    {"c_switch_numbers_all_printable_are_ascii_codes", "",
     R"(switch (c) { case 0x30: return 0x3F; case 0x41: return 0x77; case 45: return 0x40; })",
     labelled({0x40, 0x3F, 0x77}, 8, "-0A", arm)},
    {"verilog_ascii_case_labels", "seg.v", "case (ch) 8'h31: seg = 8'h06; 8'h62: seg = 8'h7C; endcase",
     labelled({0x06, 0x7C}, 8, "1b", arm)},
    {"c_ascii_index_keys", "", "const uint8_t font[128] = { [0x30] = 0x3F, [0x2D] = 0x40 };",
     labelled({0x3F, 0x40}, 8, "0-", key)},
    {"c_switch_numbers_some_below_printable_say_nothing", "",
     R"(switch (c) { case 0x30: return 0x3F; case 20: return 0x06; })", unlabelled({0x06, 0x3F}, 8)},
    {"c_switch_on_named_characters", "", R"(switch (c) { case CHAR_MINUS: return 0x40; case DIGIT_0: return 0x3F; })",
     {{0x40, 8, '-', arm}, {0x3F, 8, '0', arm}}},
    {"vhdl_case_labels", "seg.vhd", R"(process (d) begin
  case d is
    when "0000" => seg <= "1000000";
    when "1001" => seg <= "0010000";
    when X"A" => seg <= "0001000";
    when others => seg <= "1111111";
  end case;
end process;)", labelled({0x40, 0x10, 0x08}, 7, "09A", arm)},
    {"vhdl_with_select_and_based_literals", "", R"(architecture a of b is begin
  with d select seg <= 16#C0# when 0, 2#1111_1001# when 1, 16#A4# when 2, x"FF" when others;
end a;)", labelled({0xC0, 0xF9, 0xA4}, 8, "012", arm)},
    {"vhdl_select_of_complements", "", R"(architecture a of b is begin
  with to_integer(n) select o <= (not "0111111") when 0,
    (not "0000110") when 1,
    "1111111" when others;
end a;)", labelled({0x40, 0x79}, 7, "01", arm)},
    {"vhdl_named_aggregate", "", R"(architecture a of b is
  type t is array (0 to 15) of bit_vector(7 downto 0);
  constant tab : t := (0 => x"40", 1 => x"79", 10 => x"08", others => x"FF");
begin end a;)", labelled({0x40, 0x79, 0x08}, 8, "01A", arm)},
    {"rust_match", "seg.rs", R"(fn seg(c: char) -> u8 {
    match c {
        '0' => 0x3F,
        '1' => 0x06,
        '-' => 0x40,
        _ => 0x00,
    }
})", labelled({0x40, 0x3F, 0x06}, 8, "-01", arm)},
    {"rust_match_with_complements", "", "match c { '0' => !0xC0_u8, '1' => !(0xF9_u8), '-' => SEG_G, _ => 0 }\nconst SEG_G: u8 = 0x40;",
     labelled({0x40, 0x3F, 0x06}, 8, "-01", arm)},
    {"rust_match_on_bytes", "", "match b { b'0' | b'O' => Some(0b0111111), b'1' => Some(0b0000110), _ => None }",
     {{0x06, 7, '1', arm}, {0x3F, 7}}},
    {"rust_match_on_enum_paths", "", R"(match g { Glyph::Zero => 0x3F, Glyph::Minus => 0x40, })",
     labelled({0x3F, 0x40}, 8, "0-", arm)},
    {"python_match", "", R"(def seg(c):
    match c:
        case '0':
            return 0x3F
        case "minus":
            return 0x40
)", labelled({0x3F, 0x40}, 8, "0-", arm)},
    {"go_switch", "", "switch d {\ncase 0:\n\treturn 0x3F\ncase 1:\n\treturn 0x06\n}", labelled({0x3F, 0x06}, 8, "01", arm)},
    {"javascript_switch", "", "switch (c) { case 'A': return 0x77; case \"b\": return 0x7C; }",
     labelled({0x77, 0x7C}, 8, "Ab", arm)},

    // Names of constants.
    {"c_defines_of_characters", "", R"(#define SEG_0 0x3F
#define SEG_7 0x07
#define CHAR_MINUS 0x40
#define SEG_DEGREE 0x63
#define SEG_1_DP 0x86
#define DIGIT_A 0x77
#define LETTER_b 0x7C
#define SEG_ALPHA 0x5F
)", {{0x3F, 8, '0', name}, {0x07, 8, '7', name}, {0x40, 8, '-', name}, {0x63, 8, degree, name},
     {0x86, 8, '1', name, true}, {0x77, 8, 'A', name}, {0x7C, 8, 'b', name}, {0x5F, 8}}},
    {"names_after_the_kind_of_display", "", "#define SEG7_CHAR_0 ((unsigned int) 0b11111100)\n#define SSEG14_A 0x00F7\n#define LED7_NONE 0x00",
     {{0xFC, 8, '0', name}, {0x00F7, 16, 'A', name}, {0x00, 8, ' ', name}}},
    {"arduino_hungarian_names", "", "const byte byZero = B11111100;\nconst byte byOne = B01100000;\nconst byte byMinus = B00000010;",
     labelled({0xFC, 0x60, 0x02}, 8, "01-", name)},
    {"cpp_constexpr_names", "", "constexpr uint8_t kDigit0 = 0x3F;\nstatic const uint8_t kA = 0x77;\nconstexpr auto kUnderscore = 0x08;",
     labelled({0x3F, 0x77, 0x08}, 8, "0A_", name)},
    {"names_used_in_a_list", "", R"(const uint8_t ZERO = 0x3F, ONE = 0x06, TWO = 0x5B;
const uint8_t digits[] = {ONE, ZERO, TWO};)", labelled({0x06, 0x3F, 0x5B}, 8, "102", name)},
    {"rust_const_names", "", "pub const SEG_7: u8 = 0x07;\nconst SEG_EQUAL: u8 = 0b0100_1000;",
     labelled({0x07, 0x48}, 8, "7=", name)},
    {"python_and_micropython_names", "", "ZERO = 0x3F\n_ONE = const(0x06)\nDIGIT_DOT = 0x80\n",
     labelled({0x3F, 0x06, 0x80}, 8, "01.", name)},
    {"go_and_javascript_and_csharp_names", "", "const Seg7 = 0x07\nconst SEG_POINT = 0x80;\npublic const byte SegEight = 0x7F;",
     labelled({0x07, 0x80, 0x7F}, 8, "7.8", name)},
    {"go_typed_constants_and_a_const_block", "consts.go",
     "const SegMinus byte = 0x40\nconst Seg7 uint8 = 0x07\nconst (\n\tZero byte = 0x3F\n\tOne = 0x06\n)\n",
     labelled({0x40, 0x07, 0x3F, 0x06}, 8, "-701", name)},
    {"csharp_and_javascript_declarations", "",
     "public static readonly byte Zero = 0x3F;\nlet DIGIT_1 = 0x06;\nvar SEG_MINUS = 0x40;\n",
     labelled({0x3F, 0x06, 0x40}, 8, "01-", name)},
    {"lua_names", "", "local DIGIT_0 = 0x3F\nlocal DIGIT_1 = 0x06\n", labelled({0x3F, 0x06}, 8, "01", name)},
    {"verilog_parameters", "", "parameter SEG_7 = 7'b1111000;\nlocalparam [6:0] ZERO = 7'b1000000, ONE = 7'b1111001;",
     labelled({0x78, 0x40, 0x79}, 7, "701", name)},
    {"verilog_parameters_in_a_case", "", R"(localparam [7:0] ZERO = 8'b1100_0000, ONE = 8'b1111_1001;
always @* case (d) 4'd0: seg = ZERO; 4'd1: seg = ONE; default: seg = 8'hFF; endcase)",
     labelled({0xC0, 0xF9}, 8, "01", arm)},
    {"vhdl_constants", "", R"(constant ZERO : std_logic_vector(6 downto 0) := "1000000";
constant SEG_MINUS : std_logic_vector(6 downto 0) := "0111111"; -- std_logic)",
     labelled({0x40, 0x3F}, 7, "0-", name)},
    {"assembler_equates", "", "ZERO EQU 3Fh\nONE  equ 06h\nMINUS = 40h\n.equ SEG_7, 0x07\n.set DIGIT_8 = 0x7F\n",
     labelled({0x3F, 0x06, 0x40, 0x07, 0x7F}, 8, "01-78", name)},
    {"assembler_equates_used_as_entries", "", "ZERO EQU 3Fh\nONE EQU 06h\ndigits: DB ZERO, ONE\n",
     labelled({0x3F, 0x06}, 8, "01", name)},

    // Pairs.
    {"c_struct_pairs", "", "const struct { uint8_t code; char ch; } font[] = {{0b11101011,'0'}, {0x06, '1'}, {0x40, '-'}};",
     {{0xEB, 8, '0', pair}, {0x06, 8, '1', pair}, {0x40, 8, '-', pair}}},
    {"cpp_map_and_csharp_dictionary_pairs", "", "std::map<char, uint8_t> m = {{'0', 0x3F}, {'A', 0x77}};",
     labelled({0x3F, 0x77}, 8, "0A", pair)},
    {"python_and_rust_tuples", "", "FONT = [('0', 0x3F), (\"minus\", 0x40), ('1', 0x06)]",
     labelled({0x3F, 0x40, 0x06}, 8, "0-1", pair)},
    {"pairs_of_a_digit_and_its_code", "", "const uint8_t font[][2] = {{0, 0x3F}, {1, 0x06}, {10, 0x77}};",
     labelled({0x3F, 0x06, 0x77}, 8, "01A", pair)},
    {"pairs_with_field_names", "", "static const glyph_t font[] = {{.ch = '0', .code = 0x3F}, {.ch = '1', .code = 0x06}};",
     labelled({0x3F, 0x06}, 8, "01", pair)},

    // Enumerations.
    {"c_enum_members", "", "enum glyph { ZERO = 0x3F, ONE = 0x06, MINUS = 0x40 };", labelled({0x3F, 0x06, 0x40}, 8, "01-", member)},
    {"cpp_enum_class", "", "enum class Glyph : uint8_t { Zero = 0x3F, One = 0x06, Dash = 0x40 };",
     labelled({0x3F, 0x06, 0x40}, 8, "01-", member)},
    {"rust_and_csharp_enums", "", "enum Glyph : byte { Zero = 0x3F, LetterA = 0x77, }", labelled({0x3F, 0x77}, 8, "0A", member)},
    {"systemverilog_enum", "", "typedef enum logic [6:0] { ZERO = 7'b1000000, ONE = 7'b1111001 } glyph_t;",
     labelled({0x40, 0x79}, 7, "01", member)},
    {"python_int_enum", "", "class Glyph(IntEnum):\n    ZERO = 0x3F\n    ONE = 0x06\n\nOTHER = 0x5B\n",
     {{0x3F, 8, '0', member}, {0x06, 8, '1', member}, {0x5B, 8}}},
    {"c_font_indexed_by_enum_members", "", R"(enum { CH_0, CH_1, CH_MINUS };
const uint8_t font[] = { [CH_0] = 0x3F, [CH_1] = 0x06, [CH_MINUS] = 0x40 };)",
     labelled({0x3F, 0x06, 0x40}, 8, "01-", member)},

    // What says nothing sure.
    // Names of segments (one bit, a letter's name or an enumeration of
    // single bits) are no entries.
    {"names_of_segments_are_no_entries", "", "const uint8_t SEG_A = 0x01, SEG_B = 0x02;\nconst uint8_t DIGIT_ONE = 0x06;",
     {{0x06, 8, '1', name}}},
    {"an_enumeration_of_single_bits_is_no_table", "", R"(#[repr(u8)]
pub enum Segments { Top = 0b0000_0001, UpperRight = 0b0000_0010, Middle = 0b0100_0000, Point = 0b1000_0000 }
#[repr(u8)]
pub enum Digits { Zero = 0b0011_1111, One = 0b0000_0110, Seven = 0b0000_0111 })",
     labelled({0x3F, 0x06, 0x07}, 8, "017", member)},
    {"names_that_name_no_character", "", "const uint8_t D0 = 0x3F, PATTERN = 0x06, SEG_10 = 0x5B, digitCount = 0x04;",
     unlabelled({0x3F, 0x06, 0x5B, 0x04}, 8)},
    {"comments_that_name_no_character", "", "uint8_t d[] = {\n 0x3F, // the first one\n 0x06, // 0x06\n 0x5B, 0x4F, // 2\n};",
     unlabelled({0x3F, 0x06, 0x5B, 0x4F}, 8)},
    {"an_index_at_the_start_of_the_text", "", "[5] = 0x6D, [6] = 0x7D\n", unlabelled({0x6D, 0x7D}, 8)},
    {"a_label_from_the_structure_wins_over_a_comment", "", "FONT = {'0': 0x3F,  # 8\n}", labelled({0x3F}, 8, "0", key)},
};

// The notations of codes the reader did not read before.
const Case notationCases[] = {
    {"c_defines_combined_in_a_list", "", R"(#define SEG_A 0x01
#define SEG_B 0x02
#define SEG_C 0x04
#define SEG_D (1 << 3)
#define SEG_E (1<<4)
#define SEG_F 0x20
#define SEG_G 0x40
const uint8_t digits[] = {
    SEG_A | SEG_B | SEG_C | SEG_D | SEG_E | SEG_F,
    SEG_B | SEG_C,
    (SEG_A | SEG_B | SEG_G | SEG_E | SEG_D),
};)", unlabelled({0x3F, 0x06, 0x5B}, 8)},
    {"c_defines_of_defines", "", "#define BIT(n) (1u << (n))\n#define SEG_A BIT(0)\n#define SEG_B _BV(1)\n#define SEVEN (SEG_A | SEG_B | \\\n  BIT(2))\n",
     {{0x07, 0, '7', name}}},
    {"shifts_in_a_list", "", "const uint8_t d[] = {(1<<0)|(1<<1)|(1<<2)|(1<<3)|(1<<4)|(1<<5), (1 << 1) + (1 << 2)};",
     unlabelled({0x3F, 0x06}, 0)},
    {"cpp_constexpr_segments", "", R"(constexpr uint8_t kSegA = 1 << 0, kSegB = 1 << 1, kSegC = 1 << 2, kSegD = 1 << 3;
constexpr uint8_t kSegE = 1 << 4, kSegF = 1 << 5, kSegG = 1 << 6;
static const uint8_t kFont[] = {~(kSegG) & 0x7F, kSegB | kSegC, ~(kSegC | kSegF) & 0x7F};)",
     {{0x3F, 8}, {0x06, 0}, {0x5B, 8}}},
    {"complements_of_named_segments", "", "static const uint8_t kSegA = 0x01, kSegB = 0x02;\nconst uint8_t kAnode[] = {~(kSegA | kSegB), ~kSegA, ~(0x3F)};",
     unlabelled({0xFC, 0xFE, 0xC0}, 8)},
    {"c_exclusive_or_and_masks", "", "const uint8_t d[] = {0xFF ^ 0xC0, 0x7F & ~0x79, 0x40 + 0x1B >> 0};",
     unlabelled({0x3F, 0x06, 0x5B}, 8)},
    {"rust_consts_and_bitwise_not", "seg.rs", R"(const SEG_A: u8 = 1 << 0;
const SEG_B: u8 = 1 << 1;
const SEG_C: u8 = 1 << 2;
const SEG_F: u8 = 1 << 5;
pub const DIGITS: [u8; 3] = [SEG_A | SEG_B | SEG_C | SEG_F, SEG_B | SEG_C, !(SEG_C | SEG_F) & 0x7F];
)", {{0x27, 0}, {0x06, 0}, {0x5B, 8}}},
    {"rust_bitwise_not_of_a_literal", "", "const D: [u8; 2] = [!0x3F_u8, !0b0000_0110u8];", unlabelled({0xC0, 0xF9}, 8)},
    {"python_assignments", "", "SEG_A = 0x01\nSEG_B = 0x02\nSEG_C = 0x04\nDIGITS = [SEG_A | SEG_B | SEG_C, SEG_B | SEG_C]\n",
     unlabelled({0x07, 0x06}, 8)},
    {"micropython_consts", "", "_A = const(1 << 0)\n_B = const(1 << 1)\n_C = const(1 << 2)\nFONT = bytearray([_A | _B | _C, _B | _C])\n",
     unlabelled({0x07, 0x06}, 0)},
    {"javascript_constants", "", "const SEG_A = 0x01, SEG_B = 0x02;\nconst FONT = [SEG_A | SEG_B, SEG_B];",
     unlabelled({0x03, 0x02}, 8)},
    {"csharp_casts", "", "const byte SegA = 0x01, SegB = 0x02;\nstatic readonly byte[] Font = { (byte)(SegA | SegB), unchecked((byte)~SegA) };",
     unlabelled({0x03, 0xFE}, 8)},
    {"arm_codes_from_named_segments", "", R"(switch (d) {
  case 0: return SEG_A | SEG_B;
  case 1: return SEG_B;
}
#define SEG_A 0x01
#define SEG_B 0x02)", labelled({0x03, 0x02}, 8, "01", arm)},
    {"verilog_parameters_and_underscores", "", "parameter [7:0] A = 8'b0000_0001, B = 8'b0000_0010;\nassign rom = '{A | B, ~A, 8'b1100_0000};",
     unlabelled({0x03, 0xFE, 0xC0}, 8)},
    {"verilog_macros", "", "`define SEG_A 7'b0000001\n`define SEG_B 7'b0000010\nassign d = '{`SEG_A | `SEG_B, `SEG_B};",
     unlabelled({0x03, 0x02}, 7)},
    {"vhdl_based_literals", "", "constant ROM : rom_t := (16#3F#, 16#06#, 2#0101_1011#, 8#117#); -- std_logic",
     {{0x3F, 8}, {0x06, 8}, {0x5B, 8}, {0x4F, 9}}},
    {"vhdl_named_codes_in_a_select", "", R"(architecture a of b is
  constant ZERO : std_logic_vector(6 downto 0) := "1000000";
  constant ONE : std_logic_vector(6 downto 0) := "1111001";
begin
  with d select seg <= ZERO when "0000", ONE when "0001", "1111111" when others;
end a;)", labelled({0x40, 0x79}, 7, "01", arm)},
    {"assembler_equates_combined", "", R"(SEG_A   EQU 01h
SEG_B   EQU 02h
SEG_C   equ 04h
SEG_G   = 40h
digits: DB SEG_A+SEG_B+SEG_C, SEG_B|SEG_C ; 7 1
        DB SEG_G ; -
)", {{0x07, 8, '7', comment}, {0x06, 8, '1', comment}, {0x40, 8, '-', comment}}},
    {"avr_bit_numbers", "", ".equ SEG_A = 0\n.equ SEG_B = 1\n.set SEG_C = 2\ndigits: .db (1<<SEG_A)|(1<<SEG_B)|(1<<SEG_C), (1<<SEG_B)|(1<<SEG_C)\n",
     unlabelled({0x07, 0x06}, 0)},
    {"gnu_assembler_equates", "", ".equ SEG_A, 0x01\n.set SEG_B, 0x02\nfont: .byte SEG_A | SEG_B, SEG_B\n",
     unlabelled({0x03, 0x02}, 8)},

    // Rows of one 0 or 1 per segment: element k is bit k.
    {"c_rows_of_bits", "", R"(const bool digits[3][7] = {
  {1, 1, 1, 1, 1, 1, 0},  // 0
  {0, 1, 1, 0, 0, 0, 0},  // 1
  {1, 1, 0, 1, 1, 0, 1},  // 2
};)", labelled({0x3F, 0x06, 0x5B}, 7, "012", comment)},
    {"rows_each_named", "", R"(const byte ZERO[7] = {1, 1, 1, 1, 1, 1, 0};
const byte ONE[7] = {0, 1, 1, 0, 0, 0, 0};
const byte dash[7] = {0, 0, 0, 0, 0, 0, 1};
MINUS = [0, 0, 0, 0, 0, 0, 1, 0])", {{0x3F, 7, '0', name}, {0x06, 7, '1', name}, {0x40, 7, '-', name}, {0x40, 8, '-', name}}},
    {"rows_through_a_macro_of_segment_positions", "", R"(#define POS_A 0
#define POS_B 1
#define POS_C 2
#define POS_D 3
#define POS_E 4
#define POS_F 5
#define POS_G 6
#define POS_P 7
#define PATTERN(a, b, c, d, e, f, g, p) ((a << POS_A) | (b << POS_B) | (c << POS_C) | (d << POS_D) | \
    (e << POS_E) | (f << POS_F) | (g << POS_G) | (p << POS_P))
static const unsigned char digits[] = {
    PATTERN(1, 1, 1, 1, 1, 1, 0, 0), // 0
    PATTERN(0, 1, 1, 0, 0, 0, 0, 0), // 1
};)", labelled({0x3F, 0x06}, 0, "01", comment)},
    {"python_rows_of_booleans", "", "DIGITS = [\n    [True, True, True, True, True, True, False],\n    [False, True, True, False, False, False, False, True],\n]",
     {{0x3F, 7}, {0x86, 8}}},
    {"arduino_rows_of_high_and_low", "", "const int digits[2][7] = {{HIGH,HIGH,HIGH,HIGH,HIGH,HIGH,LOW}, {LOW,HIGH,HIGH,LOW,LOW,LOW,LOW}};",
     unlabelled({0x3F, 0x06}, 7)},
    {"lua_strings_of_bits", "", "symbols = {\"0110000\",   --1\n  \"1101101\",   --2\n  \"0000001\" }  --minus\n",
     labelled({0x30, 0x6D, 0x01}, 7, "12-", comment)},
    {"python_strings_of_bits", "", "FONT = {'0': '00111111', 'A': \"01110111\"}\nNOT_BITS = ['0101', 'segments']",
     labelled({0x3F, 0x77}, 8, "0A", key)},
    {"python_dict_of_rows", "", "FONT = {'0': (1, 1, 1, 1, 1, 1, 0), '1': (0, 1, 1, 0, 0, 0, 0)}", labelled({0x3F, 0x06}, 7, "01", key)},
};
// clang-format on

class ReadsLabels : public testing::TestWithParam<Case> {};

// The numeric labels of a switch are judged together. From 0 to 15 they are hex digits, so 15 is
// 'F'; where all are printable they are ASCII codes, so 0x30 is '0' and 45 is '-'; 0 beside 16
// fits neither reading and leaves both entries without a label. An arm with two different labels,
// such as 4'h1, 4'h7, gets none either.
TEST_P(ReadsLabels, GivesEachEntryItsCharacter)
{
    // Where two sources speak, the cases fix which one wins. A comment beats the bare number of an
    // arm, so 4'd0 with the comment A gives 'A', but a quoted key beats a comment, so '0' with the
    // comment 8 stays '0'. Names of single segments must give no entry at all: SEG_A = 0x01
    // vanishes while DIGIT_ONE = 0x06 stays.
    EXPECT_EQ(read(GetParam().text, GetParam().fileName), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(TableLabels, ReadsLabels, testing::ValuesIn(labelCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A fixture of its own, because a TEST_P runs for each instantiation of its fixture: sharing
// ReadsLabels would run the notation cases under the label test as well, and the label cases under
// the test below.
class ReadsNewNotation : public testing::TestWithParam<Case> {};

// The width of a computed code follows from its operands. 0x01 | 0x02 is 8 bits wide, (1<<1) +
// (1<<2) has no notated width and expects 0, and ~(1 << 6) & 0x7F takes 8 from its mask. A based
// literal counts its digits: 8#117# is 0x4F in 9 bits, three to each octal digit.
TEST_P(ReadsNewNotation, GivesTheCodesInOrder)
{
    // Bit order depends on the form. In a row of elements the first is bit 0, so {0, 1, 1, 0, 0,
    // 0, 0} is 0x06 in 7 bits. In a string of digits the first is the highest bit, so "0110000" is
    // 0x30. Confusing the two would mirror the segments while the number of codes stayed right.
    EXPECT_EQ(read(GetParam().text, GetParam().fileName), GetParam().expected);
}

// ValuesIn takes the whole array, so a case added to notationCases runs without a change here. Its
// name has to differ from the others in that array.
INSTANTIATE_TEST_SUITE_P(TableNotations, ReadsNewNotation, testing::ValuesIn(notationCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(TableLabels, AnExpressionIsOneEntryWrittenWhole)
{
    // A single entry has to come out: the two definitions are used but are no entries, and the
    // operands do not count one by one. The written text runs from the first operand to the last,
    // without the comma or the comment, and the place is that of the first operand, column 3 after
    // two blanks.
    const std::string text = "#define SEG_A 0x01\n#define SEG_B 0x02\nconst uint8_t d[] = {\n  SEG_A | SEG_B, // 3\n};";
    const std::vector<TableEntry> entries = readTableEntries(text);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].written, "SEG_A | SEG_B");
    EXPECT_EQ(entries[0].line, 4u);
    EXPECT_EQ(entries[0].column, 3u);
    EXPECT_EQ(entries[0].value, 0x03u);
}

TEST(TableLabels, ReportsTheNamesNoDefinitionGives)
{
    const std::string text = "#define SEG_A 0x01\n#define SEG_B 0x02\nconst uint8_t d[] = {\n"
                             "  SEG_A | SEG_B,\n  SEG_B | SEG_X,\n  SEG_Y | SEG_X,\n};";
    const TableReading reading = readTable(text);
    // The fourth line resolves in full, while the next two each use a name without a definition.
    // No partial value may stand in for them: SEG_B | SEG_X is left out and not read as 0x02,
    // because a code with a segment missing would look like a real one.
    ASSERT_EQ(reading.entries.size(), 1u);
    EXPECT_EQ(reading.entries[0].value, 0x03u);
    // SEG_X is used twice and reported once, at its first use on the fifth line, where it follows
    // two blanks, SEG_B and the operator and so starts at column 11. The list is in order of first
    // use, which puts SEG_Y second although it stands before SEG_X on its own line.
    ASSERT_EQ(reading.undefinedSymbols.size(), 2u);
    EXPECT_EQ(reading.undefinedSymbols[0].name, "SEG_X");
    EXPECT_EQ(reading.undefinedSymbols[0].line, 5u);
    EXPECT_EQ(reading.undefinedSymbols[0].column, 11u);
    EXPECT_EQ(reading.undefinedSymbols[1].name, "SEG_Y");
    EXPECT_EQ(reading.undefinedSymbols[1].line, 6u);
    EXPECT_EQ(reading.undefinedSymbols[1].column, 3u);
}

// A pasted array without the definitions of its names: no codes, and the
// first name to define.
TEST(TableLabels, ReportsAnArrayOfUndefinedNames)
{
    // With no name to evaluate, entries is empty, and the undefined names are the only clue to the
    // reason. The brace stands at column 24, so the first name starts at 25. How many names are
    // reported is left open here.
    const TableReading reading = readTable("const uint8_t font[] = {DIGIT_0, DIGIT_1};\n");
    EXPECT_TRUE(reading.entries.empty());
    ASSERT_FALSE(reading.undefinedSymbols.empty());
    EXPECT_EQ(reading.undefinedSymbols[0].name, "DIGIT_0");
    EXPECT_EQ(reading.undefinedSymbols[0].column, 25u);
}

// Names a sketch's code uses (its variables, its pins) are not reported:
// only what would be an entry.
TEST(TableLabels, ReportsNoNamesOutsideWhatWouldBeEntries)
{
    // Names without a definition stand here in several places outside a table: enumeration members
    // without values, a call's argument, a pin, a variable in a sum. digits[d] | dotMask is the
    // closest to a false report, since it has the form of an expression that would be an entry
    // inside a list.
    const TableReading reading = readTable(R"(const uint8_t digits[] = {0x3F, 0x06};
enum mode { IDLE, COUNTING };
void loop() { show(digits[d] | dotMask); digitalWrite(LATCH_PIN, HIGH); x = y + 1; })");
    EXPECT_EQ(reading.entries.size(), 2u);
    // The message reads element 0 of a list that should be empty. That works because GoogleTest
    // evaluates what is streamed only after the check has failed, and then the list has an
    // element.
    EXPECT_TRUE(reading.undefinedSymbols.empty()) << reading.undefinedSymbols[0].name;
}

// What a hostile text does to the evaluation of names: a definition in
// terms of itself, a chain of them, parentheses nested deep, shifts past
// the width and a macro that doubles at each level all end, and none is
// taken for a code it does not spell.
TEST(TableLabels, SurvivesHostileDefinitions)
{
    // A leads to itself, and B and C to each other, so none has a value and the array gives no
    // entry. The 1 and the 2 inside the definitions must not come out as codes either. Following
    // the names without noticing the cycle would not end.
    EXPECT_TRUE(
        readTable("#define A A\n#define B (C|1)\n#define C (B|2)\nconst uint8_t d[] = {A, B};").entries.empty());

    // S4999 leads through 4999 steps down to S0, which is 0x01. An evaluation that recursed at
    // each step would need a stack as deep as the chain is long.
    std::string chain = "#define S0 0x01\n";
    for (int i = 1; i < 5000; ++i)
        chain += "#define S" + std::to_string(i) + " (S" + std::to_string(i - 1) + ")\n";
    chain += "const uint8_t d[] = {S4999, 0x06};";
    const std::vector<TableEntry> chained = readTableEntries(chain);
    // back() on an empty vector is undefined, so the test stops here if nothing was read. The 0x06
    // after the chain has to be read whatever becomes of S4999.
    ASSERT_FALSE(chained.empty());
    EXPECT_EQ(chained.back().value, 0x06u);
    // Leaves the reader free to give up on the chain: S4999 may be absent or may be 0x01, and a
    // third value fails.
    for (const TableEntry& entry : chained)
        EXPECT_TRUE(entry.value == 0x01u || entry.value == 0x06u) << entry.written;

    // The literal sits inside 100000 pairs of parentheses. The loop demands no number of entries,
    // so leaving the code out passes; what counts is that the call returns and that a code, if
    // given, is 0x3F.
    const std::string deep =
        "const uint8_t d[] = {" + std::string(100000, '(') + "0x3F" + std::string(100000, ')') + "};";
    for (const TableEntry& entry : readTableEntries(deep))
        EXPECT_EQ(entry.value, 0x3Fu);

    // Codes are held to 32 bits. 1 << 40 lies outside and is left out, not wrapped round to 1 <<
    // 8; 0x01 << 31 still fits, as 0x80000000; and 0x3F shows that the list is read on after the
    // element left out.
    const std::vector<TableEntry> shifted = readTableEntries("const uint8_t d[] = {1 << 40, 0x01 << 31, 0x3F};");
    ASSERT_EQ(shifted.size(), 2u);
    EXPECT_EQ(shifted[0].value, 0x80000000u);
    EXPECT_EQ(shifted[1].value, 0x3Fu);

    // F1 uses its argument twice, F2 four times and F63 2^63 times, so a full expansion would not
    // finish in practice. The text itself stays small at 64 definitions, which means that a limit
    // on the length of the input would not help: the work of expanding has to be bounded.
    std::string doubling = "#define F0(x) (x)\n";
    for (int i = 1; i < 64; ++i)
        doubling += "#define F" + std::to_string(i) + "(x) (F" + std::to_string(i - 1) + "(x) | F"
            + std::to_string(i - 1) + "(x))\n";
    doubling += "const uint8_t d[] = {F63(0x3F), 0x06};";
    // A macro that uses its argument eight times, nested eleven deep.
    std::string nested = "#define P(x) (x|x|x|x|x|x|x|x)\nconst uint8_t d[] = {";
    // Wraps 0x01 in eleven calls of P. Eight copies at each level make 8^11, or 2^33, about 8.6
    // thousand million literals. Here the growth comes from nested arguments of one macro, whereas
    // above it comes from definitions that build on one another.
    for (int i = 0; i < 11; ++i)
        nested += "P(";
    nested += "0x01" + std::string(11, ')') + ", 0x06};";
    const std::vector<TableEntry> multiplied = readTableEntries(nested);
    ASSERT_FALSE(multiplied.empty());
    EXPECT_EQ(multiplied.back().value, 0x06u);
    // Each copy is 0x01 and so is their union, which makes 0x01 the one value the nested macro may
    // have. Being left out is accepted too.
    for (const TableEntry& entry : multiplied)
        EXPECT_TRUE(entry.value == 0x01u || entry.value == 0x06u) << entry.written;
    const std::vector<TableEntry> doubled = readTableEntries(doubling);
    ASSERT_FALSE(doubled.empty());
    // The doubled macro may be given or left out; giving up on it must not lose the element that
    // follows.
    EXPECT_EQ(doubled.back().value, 0x06u);
}

// Every label is a byte or -1, said by a source exactly when there is one,
// and a point only with a label.
TEST(TableLabels, LabelsKeepTheirContract)
{
    // Takes a whole case so that a failure can name it: these checks run in one test over both
    // tables, and the message would otherwise not tell which text was read. It calls
    // readTableEntries, while read goes through readTable, so the cases pass through both
    // functions.
    const auto check = [](const Case& c) {
        for (const TableEntry& e : readTableEntries(c.text, c.fileName)) {
            EXPECT_GE(e.label, -1) << c.name;
            EXPECT_LE(e.label, 255) << c.name;
            // Compares two truth values, which covers both directions: a label without a source
            // fails, and so does a source without a label.
            EXPECT_EQ(e.label == -1, e.labelSource == LabelSource::none) << c.name;
            // Reads as an implication: withPoint demands a label. A point standing alone is no
            // exception, being itself the label '.'.
            EXPECT_TRUE(e.label != -1 || !e.withPoint) << c.name;
        }
    };
    for (const Case& c : labelCases)
        check(c);
    for (const Case& c : notationCases)
        check(c);
}

} // namespace
