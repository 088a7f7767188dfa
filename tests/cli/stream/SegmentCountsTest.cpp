// The conversion for 14- and 16-segment indicators: bit orders, widths,
// points, frames and tables. Codes worked by hand from the glyphs: on 14
// segments (A=0 B=1 C=2 D=3 E=4 F=5 G1=6 G2=7 H=8 I=9 J=10 K=11 L=12 M=13
// DP=14) 1 = B C J = 0406, A = 00F7, 3 = 00CF, ":" = A D = 0009, "." = DP =
// 4000; on 16 (A1=0 A2=1 B=2 C=3 D1=4 D2=5 E=6 F=7 G1=8 G2=9 H=10 I=11 J=12
// K=13 L=14 M=15 DP=16) 1 = B C J = 0000100C, "." = 00010000.

#include "InProcess.h"

#include <gtest/gtest.h>

using testing_support::expectRuns;
using testing_support::InProcessRun;
using testing_support::runInProcess;

TEST(SegmentCounts, OrdersAndWidths)
{
    expectRuns({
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

TEST(SegmentCounts, FramesAtEveryWidth)
{
    expectRuns({
        {{"--segments", "14", "--frames", "--digits", "3", "--reverse-digits", "--format", "c"},
         "1A\n1\n",
         "const unsigned short segments[][3] = {\n    { 0x0000, 0x00F7, 0x0406 },\n    { 0x0000, 0x0000, 0x0406 }\n};"},
        {{"--segments", "14", "--anode", "--frames", "--digits", "2", "--format", "hex"}, "1", "7BF9 7FFF"},
        {{"--segments", "16", "--frames", "--digits", "2", "--format", "hex"}, "1.", "0000100C 00010000"},
    });
}

TEST(SegmentCounts, TablesOfWideCodes)
{
    codes::MemoryFileSystem files;
    const std::string table = files.add("wide.txt", "1~$4000,;\nx~$0F,;\n");
    const std::string tooWide = files.add("too-wide.txt", "1~$8000,;\n");
    expectRuns(
        {
            {{"--segments", "14", "--table", table, "--format", "hex", "1x"}, "", "4000 000F"},
            // Two-digit codes are written as wide as the others.
            {{"--segments", "14", "--table", table, "1x?"}, "", "$4000,$000F,?"},
            {{"--segments", "14", "--table", table, "--anode", "--format", "hex", "1"}, "", "3FFF"},
        },
        files);
    const InProcessRun run = runInProcess({"--segments", "14", "--table", tooWide, "1"}, "", files);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "brindlemax-codes: table too-wide.txt row 1 (\"1\"): code $8000, does not fit 14 segments and a "
              "point\n");
}
