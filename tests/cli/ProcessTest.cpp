// brindlemax-codes as a process, as a user runs it: its exit statuses and
// standard error, the bytes of its standard streams, arguments and file
// names in UTF-8 whatever the system's code page, the terminal's width and
// locale, and what it writes read back by a compiler and by the kernel's
// own reader.

#include "ProgramCases.h"

#include <gtest/gtest.h>

#include <cstdlib>

using testing_support::expectCases;
using testing_support::expectUsageErrors;
using testing_support::program;
using testing_support::ProgramRun;
using testing_support::TemporaryFolder;

// Each exit status, with the lines on standard error that go with it.
TEST(Process, ExitStatusesAndStandardError)
{
    TemporaryFolder folder;
    const std::string words = folder.file("words.txt", "x~ex;\r\n");
    expectCases({
        {{"12"}, "", "$06,$5B,"},
        {{"--format", "hex"}, "A#", "77", 1, "brindlemax-codes: no code for '#' (U+0023) at line 1, column 2\n"},
        {{"--format", "c", "--skip-unknown", "A#"},
         "",
         "const unsigned char segments[] = { 0x77 };",
         0,
         "brindlemax-codes: no code for '#' (U+0023) at line 1, column 2\n"},
        {{"--frames", "--digits", "2"},
         "12345",
         "$06,$5B,",
         1,
         "brindlemax-codes: line 1 has 5 digits, more than 2: the rest is left out\n"},
    });
    const ProgramRun empty = program({"--format", "c"});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err,
              "brindlemax-codes: no codes for the C array segments (C allows no empty array), nothing written\n");
    // A command line the parser refuses, and ones refused once it has
    // parsed: a file that cannot be read, a table without codes.
    expectUsageErrors({
        {{"--bogus"}, "unknown option '--bogus' (try --help)"},
        {{"--table", folder.path() + "/missing"}, "cannot read table " + folder.path() + "/missing"},
        {{"--table", folder.path()}, "cannot read table " + folder.path() + ": it is a folder"},
        {{"--wiring-from", folder.path() + "/none.h", "1"}, "cannot read wiring table " + folder.path() + "/none.h"},
        {{"--table", words, "--format", "hex", "x"},
         "table row 1 (\"x\"): code text \"ex\" is not a code such as $3F,"},
    });
}

// Standard input and output carry bytes as they are (on Windows no CR LF
// translation and no end of input at a Ctrl+Z); arguments and file names
// are UTF-8, also outside the ANSI code page of a Windows system.
TEST(Process, BytesArgumentsAndFileNamesArriveWhole)
{
    TemporaryFolder folder;
    const std::string table = folder.file("таблица-😀.txt", "x~$05,;\r\n");
    const std::string digits = folder.file("цифры-😀.h", "{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F}");
    expectCases({
        {{},
         "1\x1A"
         "2\r\n3",
         "$06,\x1A$5B,\r\n$4F,"},
        {{}, "12\r\n", "$06,$5B,"},
        {{"1😀2ĀŁ"}, "", "$06,😀$5B,ĀŁ"},
        {{"--table", table, "x"}, "", "$05,"},
        {{"--wiring-from", digits, "--format", "hex", "1"}, "", "06"},
    });
}

#ifndef _WIN32
// The drawing wraps to COLUMNS when standard output is no terminal, and is
// ASCII when the locale is not UTF-8.
TEST(Process, ShowDrawsTheCodes)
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
        const ProgramRun run = program(c.arguments, c.input);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.drawing + "\n");
    }
    unsetenv("LC_ALL");
    unsetenv("COLUMNS");
}

// The compiler has the last word on the C arrays: every width, with and
// without frames, builds as C99 without a warning.
TEST(Process, CArraysCompileAsC99)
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
        const ProgramRun run = program(arguments);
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
TEST(Process, KernelReadsTheMapSeg14Table)
{
    TemporaryFolder folder;
    const std::string text = " 09AZaz!?.\x7F";
    for (const bool anode : {false, true}) {
        std::vector<std::string> arguments = {"--segments", "14", "--format", "map-seg14"};
        if (anode)
            arguments.push_back("--anode");
        const ProgramRun map = program(arguments);
        ASSERT_EQ(map.status, 0) << map.err;
        ASSERT_EQ(map.out.size(), 256u);
        const std::string file = folder.file(anode ? "anode" : "cathode", map.out);
        const ProgramRun read = testing_support::runProgram(MAP_SEG14_READER, {file, text});
        ASSERT_EQ(read.status, 0);
        arguments = {"--segments", "14", "--profile", "kernel", "--format", "hex", "--skip-unknown", text};
        if (anode)
            arguments.push_back("--anode");
        std::string expected = program(arguments).out;
        // DEL has no glyph: the table holds 0 for it.
        expected.insert(expected.size() - 1, " 0000");
        EXPECT_EQ(read.out, expected);
    }
}
#endif
