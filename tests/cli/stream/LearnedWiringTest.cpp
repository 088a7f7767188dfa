// --wiring-from in the conversion: the report of a board's own table, the
// learned wiring in force, and the command lines it refuses once it has
// read the table.

#include "InProcess.h"

#include "cli/options/WiringInForce.h"

#include <gtest/gtest.h>

using testing_support::expectRefusals;
using testing_support::expectRuns;
using testing_support::InProcessRun;
using testing_support::runInProcess;

namespace {

// The ten digits of a common-anode board, bit 0 = A ... bit 7 = the point.
constexpr const char* anodeDigits =
    "// the vendor's demo\nconst unsigned char digits[] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, "
    "0x90};\n";
// A common-cathode board in the MAX7219's order, its 7 lit with F.
constexpr const char* max7219Digits = "DIGITS = [0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x1F, 0x72, 0x7F, 0x73]\n";

TEST(LearnedWiring, AloneItReportsWhatTheTableShows)
{
    codes::MemoryFileSystem files;
    const std::string digits = files.add("digits.h", anodeDigits);
    const InProcessRun run = runInProcess({"--wiring-from", digits}, "", files);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const std::string& line : std::vector<std::string>{
             digits + ": 10 codes, 7 segments, common anode, taken for the ten digits 0-9.\n",
             "The same wiring: --order HGFEDCBA --anode\n             or: --profile tm1637 --anode\n",
             "    1  0xC0        0\n",
             "   10  0x90        9\n",
             "Every entry fits a shape of its character.\n",
         })
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "in\n" << run.out;

    // The 4's point lit: the 4 with its point, no fault.
    const std::string pointed = files.add("pointed.h", "{0xC0, 0xF9, 0xA4, 0xB0, 0x19, 0x92, 0x82, 0xF8, 0x80, 0x90}");
    const InProcessRun pointedRun = runInProcess({"--wiring-from", pointed}, "", files);
    EXPECT_EQ(pointedRun.status, 0);
    for (const std::string& line : std::vector<std::string>{
             "The same wiring: --order HGFEDCBA --anode\n",
             "The point H is lit in 1 entry, taken for its character with the point.\n",
             "    5  0x19        4 with its point\n",
             "Every entry fits a shape of its character.\n",
         })
        EXPECT_NE(pointedRun.out.find(line), std::string::npos) << line << "in\n" << pointedRun.out;

    // A typo: the 4's F dark.
    const std::string typo = files.add("typo.h", "{0xC0, 0xF9, 0xA4, 0xB0, 0xB9, 0x92, 0x82, 0xF8, 0x80, 0x90}");
    const InProcessRun typoRun = runInProcess({"--wiring-from", typo}, "", files);
    EXPECT_EQ(typoRun.status, 1);
    EXPECT_NE(typoRun.out.find("    5  0xB9        4  likely wrong\n"), std::string::npos) << typoRun.out;
    EXPECT_NE(typoRun.out.find("1 entry fits no shape of its character and looks like a mistake:\n  " + typo
                               + " entry 5 (0xB9 at line 1, column 26), taken for 4: F dark\n"),
              std::string::npos)
        << typoRun.out;
}

TEST(LearnedWiring, TheLearnedWiringIsInForce)
{
    codes::MemoryFileSystem files;
    const std::string anode = files.add("anode.h", anodeDigits);
    const std::string max7219 = files.add("max.py", max7219Digits);
    const std::string typo = files.add("typo.h", "{0xC0, 0xF9, 0xA4, 0xB0, 0xB9, 0x92, 0x82, 0xF8, 0x80, 0x90}");
    const std::string pointed = files.add("pointed.h", "{0xC0, 0xF9, 0xA4, 0xB0, 0x19, 0x92, 0x82, 0xF8, 0x80, 0x90}");
    // The same bytes as the options the report names.
    for (const auto& [learned, given] : std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
             {{"--wiring-from", anode, "--font", "--format", "arduino", "--name", "font"},
              {"--anode", "--font", "--format", "arduino", "--name", "font"}},
             {{"--wiring-from", anode, "--format", "hex", "HELLO 42"}, {"--anode", "--format", "hex", "HELLO 42"}},
             {{"--wiring-from", max7219, "--format", "c", "HELLO"}, {"--profile", "max7219", "--format", "c", "HELLO"}},
         }) {
        const InProcessRun want = runInProcess(given, "", files);
        const InProcessRun run = runInProcess(learned, "", files);
        EXPECT_EQ(run.out, want.out) << learned[1];
        EXPECT_EQ(run.status, 0);
    }
    expectRuns(
        {
            // The board's own 7 (with F) stands for 7; the rest of the font is
            // the built-in one in its wiring.
            {{"--wiring-from", max7219, "--font", "48-57", "--format", "hex"}, "", "7E 30 6D 79 33 5B 1F 72 7F 73"},
            {{"--wiring-from", max7219, "--format", "hex", "7A"}, "", "72 77"},
            // An entry that fits no shape is named, its code used as it stands,
            // and the output still written.
            {{"--wiring-from", typo, "--format", "hex", "43"},
             "",
             "B9 B0",
             1,
             "brindlemax-codes: " + typo + " entry 5 (0xB9 at line 1, column 26), taken for 4: F dark\n"},
            // An entry with its point lit stands for its character without it.
            {{"--wiring-from", pointed, "--format", "hex", "43"}, "", "99 B0"},
        },
        files);
}

TEST(LearnedWiring, SegmentsTheTableNeverLightsAreRefused)
{
    codes::MemoryFileSystem files;
    // 14-segment digits in the kernel's order, 0 unslashed and 1 without
    // its flag: of the diagonals only the 5's is lit.
    const std::string table =
        files.add("kernel14.h", "0x003F, 0x0006, 0x00DB, 0x00CF, 0x00E6, 0x2069, 0x00FD, 0x0007, 0x00FF, 0x00EF\n");
    const InProcessRun report = runInProcess({"--wiring-from", table}, "", files);
    EXPECT_EQ(report.status, 0);
    EXPECT_NE(report.out.find("The table never lights H I J K L DP"), std::string::npos) << report.out;
    expectRuns(
        {
            {{"--wiring-from", table, "--format", "hex", "HELLO 25"}, "", "00F6 0079 0038 0038 003F 0000 00DB 2069"},
        },
        files);
    const InProcessRun refused = runInProcess({"--wiring-from", table, "--format", "hex", "OK"}, "", files);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "brindlemax-codes: a code needs J, which " + table
                  + " never lights: learn the wiring from a table with letters (a font from 32, say)\n");
}

// A wiring without a bit for the point, learned or given: a character whose
// glyph needs the point is written without it and named, and left out as
// far as the exit status goes; nothing is refused for it.
TEST(LearnedWiring, AWiringWithoutAPointDrawsCharactersWithoutIt)
{
    codes::MemoryFileSystem files;
    // Seven bits, seg[6] = G ... seg[0] = A: no bit is left for the point.
    const std::string sevenBits =
        files.add("seven.v",
                  "case (d)\n 0: s = 7'h3F; 1: s = 7'h06; 2: s = 7'h5B; 3: s = 7'h4F; 4: s = 7'h66;\n"
                  " 5: s = 7'h6D; 6: s = 7'h7D; 7: s = 7'h07; 8: s = 7'h7F; 9: s = 7'h6F;\nendcase\n");
    const InProcessRun report = runInProcess({"--wiring-from", sevenBits}, "", files);
    EXPECT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("The table never lights the point H, and no bit is left for it: characters that need "
                              "it are drawn without it.\n"),
              std::string::npos)
        << report.out;
    const auto without = [](const std::string& what) {
        return "brindlemax-codes: " + what + " drawn without its point: the wiring has no bit for it\n";
    };
    for (const std::vector<std::string>& wiring : {std::vector<std::string>{"--wiring-from", sevenBits},
                                                   std::vector<std::string>{"--order", "-,G,F,E,D,C,B,A"}}) {
        SCOPED_TRACE(wiring[1]);
        const auto with = [&](std::vector<std::string> arguments) {
            arguments.insert(arguments.begin(), wiring.begin(), wiring.end());
            return arguments;
        };
        expectRuns(
            {
                // 7-segment "a" is "d" with the point; "." the point alone.
                {with({"--format", "hex", "1a.2"}), "", "06 5C 00 5B", 1,
                 without("'a' (U+0061) at line 1, column 2") + without("'.' (U+002E) at line 1, column 3")},
                {with({"--format", "hex", "--skip-unknown", "1a.2"}), "", "06 5C 00 5B", 0,
                 without("'a' (U+0061) at line 1, column 2") + without("'.' (U+002E) at line 1, column 3")},
                // A merged point is named as its "." is.
                {with({"--format", "hex", "--merge-dots", "8.8"}), "", "7F 7F", 1,
                 without("'.' (U+002E) at line 1, column 2")},
                // In a copying format too, and on a later line.
                {with({"--format", "code", "1\n2."}), "", "$06,\n$5B,$00,", 1,
                 without("'.' (U+002E) at line 2, column 2")},
                {with({"--font", "44-46", "--format", "hex"}), "", "00 40 00", 1,
                 without("',' (U+002C) of the font") + without("'.' (U+002E) of the font")},
                // Characters without the point are no concern.
                {with({"--format", "hex", "12"}), "", "06 5B"},
            },
            files);
    }
}

// A board's table in each notation people write one in, and the wiring it
// is learned to, as the report's options give it.
TEST(LearnedWiring, EachNotationIsLearned)
{
    struct Notation {
        std::string file, text, options;
    };
    const std::vector<Notation> notations = {
        {"tm1637.ino",
         "#include <TM1637Display.h>\n#define CLK 2\n#define DIO 3\n"
         "const uint8_t SEG_DIGITS[10] PROGMEM = {\n  0x3Fu, 0x06u, 0x5Bu, 0x4Fu, 0x66u, // 0-4\n"
         "  0x6Du, 0x7Du, 0x07u, 0x7Fu, 0x6Fu  /* 5-9 */\n};\n"
         "void setup() { for (int i = 0; i < 4; i++) pinMode(i, OUTPUT); }\n",
         "--order HGFEDCBA"},
        {"anode.ino",
         "byte digits[] = {B11000000, B11111001, B10100100, B10110000, B10011001,\n"
         "                 B10010010, B10000010, B11111000, B10000000, B10010000};\n",
         "--order HGFEDCBA --anode"},
        {"digits.c",
         "static const unsigned char digits[] = {(unsigned char)0b01111110, 0b00110000, 0b01101101, 0b01111001,\n"
         "    0b00110011, 0b01011011, 0b01011111, 0b01110000, 0b01111111, 0b01111011};\n",
         "--order HABCDEFG"},
        {"segments.py",
         "# MicroPython, a 74HC595\nDIGITS = bytes([0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f])\n",
         "--order HGFEDCBA"},
        {"bytes.py", "FONT = b\"\\xc0\\xf9\\xa4\\xb0\\x99\\x92\\x82\\xf8\\x80\\x90\"\n", "--order HGFEDCBA --anode"},
        {"font.rs", "pub const DIGITS: [u8; 10] = [0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x5F, 0x70, 0x7F, 0x7B];\n",
         "--order HABCDEFG"},
        // A Basys-style decoder: seg[6] = a ... seg[0] = g, common anode, no
        // point.
        {"decoder.v",
         "module decoder(input [3:0] d, output reg [6:0] seg);\n  always @* case (d)\n"
         "    4'h0: seg = 7'b0000001;\n    4'h1: seg = 7'b1001111;\n    4'h2: seg = 7'b0010010;\n"
         "    4'h3: seg = 7'b0000110;\n    4'h4: seg = 7'b1001100;\n    4'h5: seg = 7'b0100100;\n"
         "    4'h6: seg = 7'b0100000;\n    4'h7: seg = 7'b0001111;\n    4'h8: seg = 7'b0000000;\n"
         "    4'h9: seg = 7'b0000100;\n    default: seg = 7'b1111111;\n  endcase\nendmodule\n",
         "--order A,B,C,D,E,F,G --anode"},
        {"inverted.v",
         "assign table[0] = ~8'h3F; assign table[1] = ~8'h06; assign table[2] = ~8'h5B; assign table[3] = ~8'h4F;\n"
         "assign table[4] = ~8'h66; assign table[5] = ~8'h6D; assign table[6] = ~8'h7D; assign table[7] = ~8'h07;\n"
         "assign table[8] = ~8'h7F; assign table[9] = ~8'h6F;\n",
         "--order HGFEDCBA --anode"},
        {"decoder.vhd",
         "process (digit) begin\n  case digit is\n    when \"0000\" => seg <= \"1000000\"; -- 0\n"
         "    when \"0001\" => seg <= \"1111001\";\n    when \"0010\" => seg <= \"0100100\";\n"
         "    when \"0011\" => seg <= \"0110000\";\n    when \"0100\" => seg <= \"0011001\";\n"
         "    when \"0101\" => seg <= \"0010010\";\n    when \"0110\" => seg <= \"0000010\";\n"
         "    when \"0111\" => seg <= \"1111000\";\n    when \"1000\" => seg <= \"0000000\";\n"
         "    when \"1001\" => seg <= \"0010000\";\n    when others => seg <= \"1111111\";\n  end case;\nend process;\n",
         "--order G,F,E,D,C,B,A --anode"},
        {"digits.mem", "// $readmemh\n3F\n06\n5B\n4F\n66\n6D\n7D\n07\n7F\n6F\n", "--order HGFEDCBA"},
        {"digits.asm", "digits: .db 0x3F, 0x06, 0x5B, 0x4F, 0x66 ; 0-4\n        .db 0x6D, 0x7D, 0x07, 0x7F, 0x6F\n",
         "--order HGFEDCBA"},
        {"digits.a51", "TABLE:  DB 0C0H, 0F9H, 0A4H, 0B0H, 099H, 092H, 082H, 0F8H, 080H, 090H\n",
         "--order HGFEDCBA --anode"},
        {"digits.z80", "digits: DEFB $3F,$06,$5B,$4F,$66,$6D,$7D,$07,$7F,$6F\n", "--order HGFEDCBA"},
        {"digits.pic",
         "digits: addwf PCL, F\n  retlw b'00111111'\n  retlw b'00000110'\n  retlw b'01011011'\n  retlw b'01001111'\n"
         "  retlw b'01100110'\n  retlw b'01101101'\n  retlw b'01111101'\n  retlw b'00000111'\n  retlw b'01111111'\n"
         "  retlw b'01101111'\n",
         "--order HGFEDCBA"},
        {"codes.txt", "$C0,$F9,$A4,$B0,$99,$92,$82,$F8,$80,$90,\n", "--order HGFEDCBA --anode"},
    };
    codes::MemoryFileSystem files;
    for (const Notation& notation : notations) {
        SCOPED_TRACE(notation.file);
        const InProcessRun run = runInProcess({"--wiring-from", files.add(notation.file, notation.text)}, "", files);
        EXPECT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_NE(run.out.find("The same wiring: " + notation.options + "\n"), std::string::npos) << run.out;
    }

    // This program's own formats, written in a wiring, learned back.
    for (const std::vector<std::string>& written : std::vector<std::vector<std::string>>{
             {"--profile", "max7219", "--font", "48-57", "--format", "verilog"},
             {"--profile", "max7219", "--font", "48-57", "--format", "vhdl"},
             {"--profile", "max7219", "--font", "48-57", "--format", "bin"},
             {"--segments", "14", "--profile", "ht16k33", "--font", "--format", "arduino"},
             {"--segments", "16", "--order", "A1,A2,B,C,D1,D2,E,F,G1,G2,H,I,J,K,L,M,DP", "--font", "--format", "rust"},
         }) {
        SCOPED_TRACE(written[written.size() - 1]);
        const std::string table = files.add("written." + written.back(), runInProcess(written, "", files).out);
        const InProcessRun run = runInProcess({"--wiring-from", table}, "", files);
        EXPECT_EQ(run.status, 0) << run.err << run.out;
        const std::string options = written[0] == "--profile" ? "--order HABCDEFG"
            : written[1] == "14"                              ? "--segments 14 --order DP,M,L,K,J,I,H,G2,G1,F,E,D,C,B,A"
                                 : "--segments 16 --order A1,A2,B,C,D1,D2,E,F,G1,G2,H,I,J,K,L,M,DP";
        EXPECT_NE(run.out.find("The same wiring: " + options + "\n"), std::string::npos) << run.out;
    }
}

TEST(LearnedWiring, RefusedCommandLines)
{
    codes::MemoryFileSystem files;
    const std::string digits = files.add("digits.h", anodeDigits);
    const std::string few = files.add("few.h", "0x3F 0x06 0x5B");
    files.addFolder("boards");
    expectRefusals(
        {
            {{"--wiring-from", "none.h", "1"}, "cannot read wiring table none.h"},
            {{"--wiring-from", "boards", "1"}, "cannot read wiring table boards: it is a folder"},
            {{"--wiring-from", few},
             "too few entries to fix the wiring: " + few
                 + " has 3 codes; the ten digits fix it, or --wiring-chars says which characters the codes stand for"},
            {{"--wiring-from", digits, "--segments", "14", "1"},
             digits
                 + " fits no wiring: at best 7 of its 10 entries fit no shape of their characters (taken for the ten "
                   "digits 0-9); is it a table of segment codes?"},
            // The learned wiring is common anode, which a transposed grid takes
            // no more than a given --anode.
            {{"--wiring-from", digits, "--frames", "--digits", "8", "--transpose"},
             "--transpose sets a bit for each lit segment and takes no --anode (a common-anode grid needs only the "
             "transpose)"},
        },
        files);
}

// A wiring learned already, as the page learns one for the runs of a
// change: the conversion uses it and reads the file no more, and writes
// what it writes when it learns the wiring itself.
TEST(LearnedWiring, AWiringLearnedAlreadyIsNotLearnedAgain)
{
    codes::MemoryFileSystem files;
    const std::string digits = files.add("digits.h", anodeDigits);
    const auto parsedOptions = codes::parseArguments({"--wiring-from", digits, "--format", "hex", "2026"});
    ASSERT_TRUE(std::holds_alternative<codes::Options>(parsedOptions));
    const codes::Options& options = std::get<codes::Options>(parsedOptions);
    const codes::wiring::LearnedWiring learned = codes::learnedWiring(options, files);

    const InProcessRun itself = runInProcess({"--wiring-from", digits, "--format", "hex", "2026"}, "", files);
    ASSERT_EQ(itself.status, 0) << itself.err;
    EXPECT_EQ(itself.out, "A4 C0 A4 82\n");

    // Files without the table: only the wiring given is read.
    const codes::MemoryFileSystem none;
    codes::MemorySource source{std::string_view()};
    codes::MemorySink sink;
    std::string reports;
    const codes::Status status = codes::convertStream(
        options, none, source, sink, [&reports](std::string_view line) { reports.append(line).append("\n"); },
        codes::defaultBlockSize, &learned);
    EXPECT_EQ(status, codes::Status::done);
    EXPECT_EQ(reports, "");
    EXPECT_EQ(sink.text(), itself.out);

    // Without it, the same files refuse the run.
    codes::MemorySink refused;
    EXPECT_EQ(codes::convertStream(options, none, source, refused, [](std::string_view) {}), codes::Status::unusable);
    EXPECT_EQ(refused.text(), "");
}

} // namespace
