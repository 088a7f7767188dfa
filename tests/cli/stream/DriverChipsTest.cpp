// The conversion for driver chips: profiles, colons, frames, digit order,
// transposed grids and the kernel's map_seg7 table. Every expected code
// below is worked by hand from the built-in table: 1 = 06 (B C), 2 = 5B
// (A B D E G), 3 = 4F, 4 = 66, 8 = 7F, 0 = 3F, ":" = 48; anode 1 = F9,
// 2 = A4, 3 = B0, 4 = 99.

#include "InProcess.h"
#include "convert/CharacterTable.h"
#include "convert/Resources.h"
#include "convert/StrList.h"
#include "runtime/CodeText.h"

#include <gtest/gtest.h>

using testing_support::expectRuns;
using testing_support::InProcessRun;
using testing_support::runInProcess;

TEST(DriverChips, ProfilesSetTheBitOrder)
{
    expectRuns({
        {{"--profile", "max7219", "0"}, "", "$7E,"},
        {{"--profile", "tm1637", "0"}, "", "$3F,"},
        {{"--profile", "ht16k33", "--format", "hex", "7"}, "", "07"},
        // B and C go to bits 5 and 4 with HABCDEFG.
        {{"--order", "HGFEDCBA", "--profile", "max7219", "1"}, "", "$30,"},
        // The later of the two wins.
        {{"--profile", "max7219", "--order", "HGFEDCBA", "1"}, "", "$06,"},
        // Common anode: 1 is F9, every bit set but those of B and C.
        {{"--profile", "max7219", "--anode", "1"}, "", "$CF,"},
        {{"--profile", "max7219", "--merge-dots", "--format", "bin", "1."}, "", "0b10110000"},
    });
}

TEST(DriverChips, ColonsLightThePointBeforeThem)
{
    expectRuns({
        {{"--merge-colons", "12:34"}, "", "$06,$DB,$4F,$66,"},
        {{"--merge-colons", "--anode", "--format", "hex", "12:34"}, "", "F9 24 B0 99"},
        // One point per code, whichever mark lights it.
        {{"--merge-colons", "--merge-dots", "--format", "hex", "1.:2"}, "", "86 48 5B"},
        {{"--merge-colons", "--format", "hex", "1:.2"}, "", "86 80 5B"},
        {{"--merge-colons", ":1"}, "", "$48,$06,"},
        {{"--merge-colons", "1#:"}, "", "$06,#$48,"},
        {{"--merge-colons", "--order", "HABCDEFG", "--format", "hex", "1:"}, "", "B0"},
    });
}

TEST(DriverChips, Frames)
{
    expectRuns({
        {{"--frames", "--digits", "4", "--format", "hex"}, "12\n3\n", "06 5B 00 00\n4F 00 00 00"},
        {{"--frames", "--digits", "4"}, "12\r\n3", "$06,$5B,$00,$00,\n$4F,$00,$00,$00,"},
        {{"--frames", "--digits", "3", "--anode", "--format", "hex"}, "1", "F9 FF FF"},
        {{"--frames", "--digits", "2", "--format", "bin", "1"}, "", "0b00000110 0b00000000"},
        // An empty line is a blank frame; the last line break is no line.
        {{"--frames", "--digits", "2", "--format", "dec"}, "1\n\n8\n", "6 0\n0 0\n127 0"},
        {{"--frames", "--digits", "1", "--format", "hex"}, "\n", "00"},
        {{"--frames", "--digits", "1", "--format", "hex"}, "1\n\n", "06\n00"},
        {{"--frames", "--digits", "2", "--merge-dots", "--merge-colons", "--format", "hex"},
         "1.2:\n3:",
         "86 DB\nCF 00"},
        {{"--frames", "--digits", "2", "--format", "c"},
         "1\n2",
         "const unsigned char segments[][2] = {\n    { 0x06, 0x00 },\n    { 0x5B, 0x00 }\n};"},
        {{"--frames", "--digits", "3", "--reverse-digits", "--format", "hex", "12"}, "", "00 5B 06"},
        {{"--frames", "--digits", "2", "--reverse-digits", "--format", "c", "--name", "clock"},
         "12",
         "const unsigned char clock[][2] = {\n    { 0x5B, 0x06 }\n};"},
        {{"--frames", "--digits", "2", "--profile", "max7219", "--format", "hex", "1"}, "", "30 00"},
        // Longer lines are cut, and said so; characters without a row are
        // left out in every format.
        {{"--frames", "--digits", "2"},
         "12345\n1",
         "$06,$5B,\n$06,$00,",
         1,
         "brindlemax-codes: line 1 has 5 digits, more than 2: the rest is left out\n"},
        {{"--frames", "--digits", "2", "--skip-unknown"},
         "1#\n\n8~",
         "$06,$00,\n$00,$00,\n$7F,$00,",
         0,
         "brindlemax-codes: no code for '#' (U+0023) at line 1, column 2\n"
         "brindlemax-codes: no code for '~' (U+007E) at line 3, column 2\n"},
    });
}

TEST(DriverChips, TransposedGrids)
{
    expectRuns({
        {{"--frames", "--digits", "2", "--transpose", "--format", "hex", "12"}, "", "02 03 01 02 02 00 02 00"},
        // Reversed first: digit 0 is the 2.
        {{"--frames", "--digits", "2", "--transpose", "--reverse-digits", "--format", "hex", "12"},
         "",
         "01 03 02 01 01 00 01 00"},
        // Nine digits: a second group of eight bytes for the ninth.
        {{"--frames", "--digits", "9", "--transpose", "--format", "hex", "888888888"},
         "",
         "FF FF FF FF FF FF FF 00 01 01 01 01 01 01 01 00"},
        {{"--frames", "--digits", "1", "--transpose", "--merge-dots", "--format", "hex", "1."},
         "",
         "00 01 01 00 00 00 00 01"},
        // The bit order says which segment each byte carries.
        {{"--frames", "--digits", "2", "--transpose", "--order", "ABCDEFGH", "--format", "hex", "12"},
         "",
         "00 02 00 02 02 01 03 02"},
        {{"--frames", "--digits", "2", "--transpose", "--format", "c"},
         "12\n1",
         "const unsigned char segments[][8] = {\n"
         "    { 0x02, 0x03, 0x01, 0x02, 0x02, 0x00, 0x02, 0x00 },\n"
         "    { 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00 }\n"
         "};"},
    });
}

// The map_seg7 table holds the window's own codes, less the point bit.
TEST(DriverChips, KernelMapSeg7)
{
    for (const bool anode : {false, true}) {
        std::vector<std::string> arguments{"--format", "map-seg7"};
        if (anode)
            arguments.push_back("--anode");
        const InProcessRun run = runInProcess(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.out.size(), 128u);
        const convert::THIStrList list(resources::resourceText(anode ? "Str2" : "Str1"));
        for (const char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) {
            const std::string codeText = convert::convertText(std::string(1, c), list.text.get()->toStr());
            const auto code = rt::readCodeText(codeText);
            ASSERT_TRUE(code) << c;
            EXPECT_EQ(static_cast<unsigned char>(run.out[static_cast<unsigned char>(c)]), *code & 0x7F) << c;
        }
        for (const char c : std::string("#;\\`{|}~\n\r\t"))
            EXPECT_EQ(run.out[static_cast<unsigned char>(c)], '\0') << c;
    }
    codes::MemoryFileSystem files;
    const std::string table = files.add("t.txt", "A~$F7,;\n");
    const InProcessRun own = runInProcess({"--format", "map-seg7", "--table", table}, "", files);
    std::string expected(128, '\0');
    expected['A'] = 0x77;
    EXPECT_EQ(own.out, expected);
}
