// brindlemax-codes --wiring-from: the report of a board's own table, the
// learned wiring in force, and the command lines it refuses.

#include "CodesCases.h"

#include <gtest/gtest.h>

#include <sstream>

using testing_support::codes;
using testing_support::expectCases;
using testing_support::expectUsageErrors;
using testing_support::ProgramRun;
using testing_support::TemporaryFolder;

namespace {

// The ten digits of a common-anode board, bit 0 = A ... bit 7 = the point.
constexpr const char* anodeDigits =
    "// the vendor's demo\nconst unsigned char digits[] = {0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, "
    "0x90};\n";
// A common-cathode board in the MAX7219's order, its 7 lit with F.
constexpr const char* max7219Digits = "DIGITS = [0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x1F, 0x72, 0x7F, 0x73]\n";

TEST(CodesWiring, AloneItReportsWhatTheTableShows)
{
    TemporaryFolder folder;
    const std::string digits = folder.file("digits.h", anodeDigits);
    const ProgramRun run = codes({"--wiring-from", digits});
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

    // A typo: the 4's point lit.
    const std::string typo = folder.file("typo.h", "{0xC0, 0xF9, 0xA4, 0xB0, 0x19, 0x92, 0x82, 0xF8, 0x80, 0x90}");
    const ProgramRun typoRun = codes({"--wiring-from", typo});
    EXPECT_EQ(typoRun.status, 1);
    EXPECT_NE(typoRun.out.find("1 entry fits no shape of its character:\n  " + typo
                               + " entry 5 (0x19 at line 1, column 26), taken for 4: H lit too\n"),
              std::string::npos)
        << typoRun.out;
}

// --help's worked example: its table, and what it says the program prints
// for it, line for line.
TEST(CodesWiring, TheHelpsExampleIsWhatTheProgramPrints)
{
    const std::string help = codes({"--help"}).out;
    const std::size_t example = help.find("Learning a board's wiring:");
    ASSERT_NE(example, std::string::npos);
    const std::size_t table = help.find("{", example), tableEnd = help.find("};", example);
    ASSERT_LT(table, tableEnd);
    TemporaryFolder folder;
    const std::string digits =
        folder.file("digits.h", "const uint8_t digits[10] = " + help.substr(table, tableEnd + 2 - table));
    ProgramRun run = codes({"--wiring-from", digits});
    EXPECT_EQ(run.status, 0);
    for (std::size_t at; (at = run.out.find(folder.path() + "/")) != std::string::npos;)
        run.out.erase(at, folder.path().size() + 1);

    std::istringstream shown(help.substr(help.find("  $ brindlemax-codes --wiring-from digits.h\n", example)));
    std::string line;
    std::getline(shown, line);
    int lines = 0;
    while (std::getline(shown, line) && line.starts_with("  ") && !line.starts_with("  $")) {
        if (line.starts_with("  ..."))
            continue;
        EXPECT_NE(run.out.find(line.substr(2) + "\n"), std::string::npos) << line << " in\n" << run.out;
        ++lines;
    }
    EXPECT_EQ(lines, 4);
}

TEST(CodesWiring, TheLearnedWiringIsInForce)
{
    TemporaryFolder folder;
    const std::string anode = folder.file("anode.h", anodeDigits);
    const std::string max7219 = folder.file("max.py", max7219Digits);
    const std::string typo = folder.file("typo.h", "{0xC0, 0xF9, 0xA4, 0xB0, 0x19, 0x92, 0x82, 0xF8, 0x80, 0x90}");
    // The same bytes as the options the report names.
    for (const auto& [learned, given] : std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
             {{"--wiring-from", anode, "--font", "--format", "arduino", "--name", "font"},
              {"--anode", "--font", "--format", "arduino", "--name", "font"}},
             {{"--wiring-from", anode, "--format", "hex", "HELLO 42"}, {"--anode", "--format", "hex", "HELLO 42"}},
             {{"--wiring-from", max7219, "--format", "c", "HELLO"}, {"--profile", "max7219", "--format", "c", "HELLO"}},
         }) {
        const ProgramRun want = codes(given);
        const ProgramRun run = codes(learned);
        EXPECT_EQ(run.out, want.out) << learned[1];
        EXPECT_EQ(run.status, 0);
    }
    expectCases({
        // The board's own 7 (with F) stands for 7; the rest of the font is
        // the built-in one in its wiring.
        {{"--wiring-from", max7219, "--font", "48-57", "--format", "hex"}, "", "7E 30 6D 79 33 5B 1F 72 7F 73"},
        {{"--wiring-from", max7219, "--format", "hex", "7A"}, "", "72 77"},
        // An entry that fits no shape is named, its code used as it stands,
        // and the output still written.
        {{"--wiring-from", typo, "--format", "hex", "43"},
         "",
         "19 B0",
         1,
         "brindlemax-codes: " + typo + " entry 5 (0x19 at line 1, column 26), taken for 4: H lit too\n"},
    });
}

TEST(CodesWiring, SegmentsTheTableNeverLightsAreRefused)
{
    TemporaryFolder folder;
    // 14-segment digits in the kernel's order, 0 unslashed and 1 without
    // its flag: of the diagonals only the 5's is lit.
    const std::string table =
        folder.file("kernel14.h", "0x003F, 0x0006, 0x00DB, 0x00CF, 0x00E6, 0x2069, 0x00FD, 0x0007, 0x00FF, 0x00EF\n");
    const ProgramRun report = codes({"--wiring-from", table});
    EXPECT_EQ(report.status, 0);
    EXPECT_NE(report.out.find("The table never lights H I J K L DP"), std::string::npos) << report.out;
    expectCases({
        {{"--wiring-from", table, "--format", "hex", "HELLO 25"}, "", "00F6 0079 0038 0038 003F 0000 00DB 2069"},
    });
    const ProgramRun refused = codes({"--wiring-from", table, "--format", "hex", "OK"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "brindlemax-codes: a code needs J, which " + table
                  + " never lights: learn the wiring from a table with letters (a font from 32, say)\n");
}

TEST(CodesWiring, RefusedCommandLines)
{
    TemporaryFolder folder;
    const std::string digits = folder.file("digits.h", anodeDigits);
    const std::string few = folder.file("few.h", "0x3F 0x06 0x5B");
    expectUsageErrors({
        {{"--wiring-from", digits, "--order", "HGFEDCBA", "1"},
         "--wiring-from learns the bit order and takes no --order or --profile"},
        {{"--profile", "tm1637", "--wiring-from", digits, "1"},
         "--wiring-from learns the bit order and takes no --order or --profile"},
        {{"--wiring-from", digits, "--anode", "1"}, "--wiring-from learns the polarity and takes no --anode"},
        {{"--wiring-chars", "0123456789", "1"}, "--wiring-chars needs --wiring-from FILE"},
        {{"--wiring-from", digits, "--wiring-chars", "0123\xE2\x98\x83", "1"},
         "--wiring-chars '0123\xE2\x98\x83' has a character outside Windows-1251, which the tables are in"},
        {{"--wiring-from", digits, "--format", "map-seg7"},
         "--format map-seg7 takes no --wiring-from (its bit order is the kernel's)"},
        {{"--wiring-from", folder.path() + "/none.h", "1"}, "cannot read wiring table " + folder.path() + "/none.h"},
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
    });
}

} // namespace
