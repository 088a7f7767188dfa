// --glyph in the conversion: the character lights the segments named in
// every format, whatever the polarity, the bit order, the moves and the
// table in force, and whether the table had a row for it or not.
#include "InProcess.h"

#include <gtest/gtest.h>

#include <string>

using testing_support::expectRefusals;
using testing_support::expectRuns;
using testing_support::InProcessRun;
using testing_support::runInProcess;

namespace {

TEST(OwnGlyphs, TheGlyphStandsInEveryWayOfWriting)
{
    expectRuns({
        // A 7 with its upper left bar: A B C F; the 8 beside it untouched.
        {{"--glyph", "7=A,B,C,F", "--format", "hex", "78"}, "", "27 7F"},
        // Named are the lit segments: common anode clears their bits.
        {{"--anode", "--glyph", "7=A,B,C,F", "--format", "hex", "7"}, "", "D8"},
        // The bit order in force carries them.
        {{"--order", "HABCDEFG", "--glyph", "1=A", "--format", "hex", "1"}, "", "40"},
        // Drawn upright, then turned with the rest: A lands on D.
        {{"--rotate", "180", "--glyph", "1=A", "--format", "hex", "12"}, "", "5B 08"},
        // A character without a row gets one; "=" may be the character.
        {{"--glyph", "~=G", "--format", "hex", "~"}, "", "40"},
        {{"--glyph", "==G,D", "--format", "hex", "="}, "", "48"},
        {{"--glyph===G,D", "--format", "hex", "="}, "", "48"},
        // Nothing named: a blank; the last --glyph for a character wins.
        {{"--glyph", "8=", "--glyph", "1=A", "--glyph", "1=D", "--font", "48-57", "--format", "hex"},
         "",
         "3F 08 5B 4F 66 6D 7D 07 00 6F"},
        // A whole bar's name lights both halves where they are split, and a
        // half's name the whole bar where they are not.
        {{"--segments", "16", "--glyph", "A=A,D", "--format", "hex", "A"}, "", "00000033"},
        {{"--segments", "14", "--glyph", "A=G", "--format", "hex", "A"}, "", "00C0"},
        {{"--glyph", "A=G1", "--format", "hex", "A"}, "", "40"},
        // Frames, merged points, listings and the window's own code texts.
        {{"--frames", "--digits", "3", "--glyph", "1=A", "--format", "hex"}, "12\n", "01 5B 00"},
        {{"--merge-dots", "--glyph", "1=A", "--format", "hex", "1."}, "", "81"},
        {{"--format", "python", "--glyph", "A=A", "A"}, "", "segments = bytes([\n    0x01,  # 'A'\n])"},
        {{"--glyph", "Ж=A,D", "Ж"}, "", "$09,"},
    });
}

// A device's memory is made from the table in force, the glyph in it.
TEST(OwnGlyphs, DeviceImagesHoldTheGlyph)
{
    const InProcessRun plain = runInProcess({"--format", "map-seg7"});
    const InProcessRun edited = runInProcess({"--format", "map-seg7", "--glyph", "0=G"});
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(edited.status, 0);
    ASSERT_EQ(plain.out.size(), edited.out.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < plain.out.size(); ++i)
        differing += plain.out[i] != edited.out[i];
    EXPECT_EQ(differing, 1u);
    EXPECT_NE(edited.out.find(std::string("\x40", 1)), std::string::npos);

    const InProcessRun rom = runInProcess({"--format", "rom-decimal", "--glyph", "0=G"});
    ASSERT_EQ(rom.status, 0) << rom.err;
    // Address 0: the value 0, its ones digit.
    EXPECT_EQ(static_cast<unsigned char>(rom.out[0]), 0x40);
}

// Over a table file's row, and in the wiring learned from a board's table,
// whose polarity and order the glyph is written in.
TEST(OwnGlyphs, OverATableFileAndALearnedWiring)
{
    codes::MemoryFileSystem files;
    const std::string table = files.add("table.txt", "1~$77,;\n");
    const std::string board = files.add(
        "board.h", "const unsigned char digits[] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90};\n");
    expectRuns(
        {
            {{"--table", table, "--glyph", "1=A,D", "1"}, "", "$09,"},
            {{"--table", table, "--anode", "--glyph", "1=A,D", "1"}, "", "$F6,"},
            {{"--wiring-from", board, "--format", "hex", "21"}, "", "A4 F9"},
            {{"--wiring-from", board, "--glyph", "2=A,B", "--format", "hex", "21"}, "", "FC F9"},
        },
        files);
    // The names are read for the count learned.
    expectRefusals({{{"--wiring-from", board, "--glyph", "2=DP", "2"},
                     "--glyph '2=DP': no segment is named DP (the names for 7 segments: A, B, C, D, E, F, G and H)"}},
                   files);
}

} // namespace
