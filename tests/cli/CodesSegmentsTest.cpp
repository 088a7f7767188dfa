// brindlemax-codes for 14- and 16-segment indicators: bit orders, widths,
// points, frames and tables. Codes worked by hand from the glyphs: on 14
// segments (A=0 B=1 C=2 D=3 E=4 F=5 G1=6 G2=7 H=8 I=9 J=10 K=11 L=12 M=13
// DP=14) 1 = B C J = 0406, A = 00F7, 3 = 00CF, ":" = A D = 0009, "." = DP =
// 4000; on 16 (A1=0 A2=1 B=2 C=3 D1=4 D2=5 E=6 F=7 G1=8 G2=9 H=10 I=11 J=12
// K=13 L=14 M=15 DP=16) 1 = B C J = 0000100C, "." = 00010000.

#include "CodesCases.h"

#include <gtest/gtest.h>

#include <cstdlib>

using testing_support::codes;
using testing_support::expectCases;
using testing_support::ProgramRun;
using testing_support::TemporaryFolder;

TEST(CodesSegments, OrdersAndWidths)
{
    expectCases({
        {{"--segments", "14", "1A"}, "", "$0406,$00F7,"},
        {{"--segments", "14", "--format", "dec", "1"}, "", "1030"},
        {{"--segments", "14", "--format", "bin", "."}, "", "0b0100000000000000"},
        {{"--segments", "16", "1."}, "", "$0000100C,$00010000,"},
        {{"--segments", "16", "--format", "c", "1"}, "", "const unsigned long segments[] = { 0x0000100C };"},
        // The kernel's order has no point (a "." is drawn blank, and named);
        // the backpack's puts it at bit 14.
        {{"--segments", "14", "--profile", "kernel", "--format", "hex", "1."},
         "",
         "0406 0000",
         1,
         "brindlemax-codes: '.' (U+002E) at line 1, column 2 drawn without its point: the wiring has no bit for it\n"},
        {{"--segments", "14", "--profile", "ht16k33", "--format", "hex", "1."}, "", "0406 4000"},
        // Anode inverts the segments of the order and nothing else.
        {{"--segments", "14", "--profile", "kernel", "--anode", "--format", "hex", "1"}, "", "3BF9"},
        {{"--segments", "14", "--profile", "ht16k33", "--anode", "--format", "hex", "1"}, "", "7BF9"},
        // Names, highest bit first; "-" carries nothing.
        {{"--segments", "14", "--order", "-,DP,M,L,K,J,I,H,G2,G1,F,E,D,C,B,A", "--format", "hex", "1."},
         "",
         "0406 4000"},
        {{"--segments", "14", "--order", "a,b,c,d,e,f,g1,g2,h,i,j,k,l,m", "--format", "hex", "1"}, "", "1808"},
        // More than sixteen bits make 32-bit codes.
        {{"--segments", "14", "--order", "DP,-,-,M,L,K,J,I,H,G2,G1,F,E,D,C,B,A", "--format", "hex", "3."},
         "",
         "000000CF 00010000"},
        {{"--segments", "14", "--merge-colons", "--format", "hex", "1:2"}, "", "4406 00DB"},
        {{"--segments", "16", "--merge-dots", "--format", "hex", "1."}, "", "0001100C"},
    });
}

TEST(CodesSegments, FramesAtEveryWidth)
{
    expectCases({
        {{"--segments", "14", "--frames", "--digits", "3", "--reverse-digits", "--format", "c"},
         "1A\n1\n",
         "const unsigned short segments[][3] = {\n    { 0x0000, 0x00F7, 0x0406 },\n    { 0x0000, 0x0000, 0x0406 }\n};"},
        {{"--segments", "14", "--anode", "--frames", "--digits", "2", "--format", "hex"}, "1", "7BF9 7FFF"},
        {{"--segments", "16", "--frames", "--digits", "2", "--format", "hex"}, "1.", "0000100C 00010000"},
    });
}

TEST(CodesSegments, TablesOfWideCodes)
{
    TemporaryFolder folder;
    const std::string table = folder.file("wide.txt", "1~$4000,;\nx~$0F,;\n");
    const std::string tooWide = folder.file("too-wide.txt", "1~$8000,;\n");
    expectCases({
        {{"--segments", "14", "--table", table, "--format", "hex", "1x"}, "", "4000 000F"},
        // Two-digit codes are written as wide as the others.
        {{"--segments", "14", "--table", table, "1x?"}, "", "$4000,$000F,?"},
        {{"--segments", "14", "--table", table, "--anode", "--format", "hex", "1"}, "", "3FFF"},
    });
    const ProgramRun run = codes({"--segments", "14", "--table", tooWide, "1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "brindlemax-codes: table " + tooWide
                  + " row 1 (\"1\"): code $8000, does not fit 14 segments and a point\n");
}

TEST(CodesSegments, BadCommandLines)
{
    testing_support::expectUsageErrors({
        {{"--segments", "9"}, "--segments '9' is not a segment count (expected 7, 14 or 16)"},
        {{"--profile", "kernel"}, "--profile 'kernel' is for 14 segments, not 7"},
        {{"--segments", "16", "--profile", "ht16k33"}, "--profile 'ht16k33' is for 7 segments, not 16"},
        {{"--segments", "14", "--profile", "nope"},
         "--profile 'nope' is not a chip profile (expected kernel, ht16k33)"},
        {{"--segments", "14", "--order", "M,L,K,J,I,H,G2,G1,F,E,D,C,B,B"},
         "--order 'M,L,K,J,I,H,G2,G1,F,E,D,C,B,B': segment B is named twice"},
        {{"--segments", "14", "--order", "M,L,K,J,I,H,G2,G1,F,E,D,C,B"},
         "--order 'M,L,K,J,I,H,G2,G1,F,E,D,C,B': segment A is missing"},
        {{"--segments", "16", "--order", "A,B"}, "--order 'A,B': no segment is named 'A'"},
        {{"--segments", "14", "--frames", "--digits", "2", "--transpose"},
         "--transpose is for 8-bit codes, and the order in force makes 16-bit ones"},
        {{"--segments", "14", "--format", "map-seg7"}, "--format map-seg7 is for 7 segments (--segments 7)"},
        {{"--format", "map-seg14"}, "--format map-seg14 is for 14 segments (--segments 14)"},
    });
}

#ifndef _WIN32
// The drawing wraps to COLUMNS when standard output is no terminal, and is
// ASCII when the locale is not UTF-8.
TEST(CodesSegments, ShowDrawsTheCodes)
{
    struct Case {
        const char* locale;
        const char* columns;
        std::vector<std::string> arguments;
        std::string input;
        std::string drawing;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"C.UTF-8", "9", {"--show", "--merge-dots", "1.7"}, "",
         " ╌    ━\n"
         "╎ ┃  ╎ ┃\n"
         " ╌    ╌\n"
         "╎ ┃  ╎ ┃\n"
         " ╌ ●  ╌ ·"},
        // Two digits do not fit in eight columns: one to a row.
        {"en_US.utf8", "8", {"--show", "--anode"}, "11", " ╌\n╎ ┃\n ╌\n╎ ┃\n ╌ ·\n\n ╌\n╎ ┃\n ╌\n╎ ┃\n ╌ ·"},
        {"C", "80", {"--segments", "14", "--show", "--frames", "--digits", "2"}, "1\nK",
         "\n   /|\n\n    |\n\n\n\n|  /\n --\n|  \\\n"},
        {"C", "80", {"--segments", "14", "--profile", "kernel", "--skip-unknown", "--show", "I."}, "", " ---\n  |\n\n  |\n ---"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawing);
        setenv("LC_ALL", c.locale, 1);
        setenv("COLUMNS", c.columns, 1);
        const ProgramRun run = codes(c.arguments, c.input);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.drawing + "\n");
    }
    unsetenv("LC_ALL");
    unsetenv("COLUMNS");
}

// The compiler has the last word on the C arrays: every width, with and
// without frames, builds as C99 without a warning.
TEST(CodesSegments, CArraysCompileAsC99)
{
    TemporaryFolder folder;
    // clang-format off
    const std::vector<std::vector<std::string>> commands = {
        {"--format", "c", "--name", "seven", "0123456789ABCDEFGH"},
        {"--segments", "14", "--format", "c", "--name", "fourteen", "HELLO"},
        {"--segments", "16", "--format", "c", "--name", "sixteen", "0123456789ABCDEFGH"},
        {"--segments", "16", "--format", "c", "--name", "frames", "--frames", "--digits", "4", "AB\nCD"},
    };
    // clang-format on
    std::string source;
    for (const auto& arguments : commands) {
        const ProgramRun run = codes(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        source += run.out;
    }
    const std::string file = folder.file("arrays.c", source);
    const std::string command = "gcc -std=c99 -pedantic -Werror -c -o " + folder.path() + "/arrays.o " + file;
    EXPECT_EQ(std::system(command.c_str()), 0) << source;
}
#endif

#ifdef MAP_SEG14_READER
// The kernel reads the map_seg14 table back as the codes of the kernel
// profile, characters without a glyph as 0.
TEST(CodesSegments, KernelReadsTheMapSeg14Table)
{
    TemporaryFolder folder;
    const std::string text = " 09AZaz!?.\x7F";
    for (const bool anode : {false, true}) {
        std::vector<std::string> arguments = {"--segments", "14", "--format", "map-seg14"};
        if (anode)
            arguments.push_back("--anode");
        const ProgramRun map = codes(arguments);
        ASSERT_EQ(map.status, 0) << map.err;
        ASSERT_EQ(map.out.size(), 256u);
        const std::string file = folder.file(anode ? "anode" : "cathode", map.out);
        const ProgramRun read = testing_support::runProgram(MAP_SEG14_READER, {file, text});
        ASSERT_EQ(read.status, 0);
        arguments = {"--segments", "14", "--profile", "kernel", "--format", "hex", "--skip-unknown", text};
        if (anode)
            arguments.push_back("--anode");
        std::string expected = codes(arguments).out;
        // DEL has no glyph: the table holds 0 for it.
        expected.insert(expected.size() - 1, " 0000");
        EXPECT_EQ(read.out, expected);
    }
}
#endif
