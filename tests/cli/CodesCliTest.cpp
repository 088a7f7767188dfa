// Runs the built brindlemax-codes program as a process.

#include "CodesCases.h"
#include "support/ConversionCases.h"
#include "convert/CharacterTable.h"
#include "convert/Resources.h"
#include "convert/StrList.h"
#include "runtime/Cp1251.h"

#include <gtest/gtest.h>

#include <random>

using testing_support::codes;
using testing_support::expectCases;
using testing_support::ProgramRun;
using testing_support::TemporaryFolder;

namespace {

// What the window's replacer makes of a text with a built-in table.
std::string windowConversion(const std::string& cp1251, bool anode)
{
    // Str1 is the common-cathode table and Str2 the common-anode one. The result is still
    // Windows-1251, so it has to be turned into UTF-8 before it can be compared with what the
    // program writes.
    const convert::THIStrList list(resources::resourceText(anode ? "Str2" : "Str1"));
    return convert::convertText(cp1251, list.text.get()->toStr());
}

} // namespace

// The shared table of conversion cases, each given as one argument.
TEST(CodesCli, DefaultIsTheWindowsCodeText)
{
    // A shared case becomes two runs, one per polarity, with nothing on standard input. No "--"
    // precedes the text, so a shared case that begins with a hyphen and goes on would be read as
    // an option, as -x is among the errors below.
    std::vector<testing_support::CodesCase> shared;
    for (const testing_support::ConversionCase& c : testing_support::conversionCases) {
        shared.push_back({{c.input}, "", c.cathode});
        shared.push_back({{"--anode", c.input}, "", c.anode});
    }
    expectCases(shared);
}

TEST(CodesCli, ArgumentsJoinWithBlanksAndTextOutsideTheCodePage)
{
    // The joining blank is converted like typed text: A and b give $77, and $7C, with $00, between
    // them. After "--" a word may begin with a hyphen, so -5 gives $40, for the minus and $6D, for
    // the digit; a lone "-" is text even without it.
    expectCases({
        {{"A", "b"}, "", "$77,$00,$7C,"},
        {{"AB\nCD"}, "", "$77,$7C,\n$39,$5E,"},
        // Outside Windows-1251: copied unchanged.
        {{"1😀2ĀŁ"}, "", "$06,😀$5B,ĀŁ"},
        {{"--", "-5"}, "", "$40,$6D,"},
        {{"-"}, "", "$40,"},
    });
}

TEST(CodesCli, StandardInput)
{
    // expectCases adds the program's own final newline to the expected text. So "12\n" ends in one
    // newline, while "12\n\n" ends in three: its last line is empty, so both breaks are kept and
    // the program's comes after them. The literal with \x1A is split because a hex escape would
    // take the following 2 as another digit.
    expectCases({
        {{}, "12", "$06,$5B,"},
        // One line break after a non-empty last line is not converted.
        {{}, "12\n", "$06,$5B,"},
        {{}, "12\r\n", "$06,$5B,"},
        {{}, "1\n2\n", "$06,\n$5B,"},
        {{}, "12\n\n", "$06,$5B,\n\n"},
        {{}, "\n", "\n"},
        {{}, "", ""},
        // Malformed UTF-8 bytes are copied unchanged.
        {{}, "1\xFF\xC3", "$06,\xFF\xC3"},
        // Bytes as they are: a Ctrl+Z does not end the input.
        {{},
         "1\x1A"
         "2\r\n3",
         "$06,\x1A$5B,\r\n$4F,"},
        {{"--anode"}, "8", "$80,"},
    });
}

TEST(CodesCli, DefaultMatchesTheWindowOnRandomTexts)
{
    // The fixed seed gives the same texts on each run with the same standard library, so a failing
    // round can be repeated.
    std::mt19937 random(99);
    // Zero is left out because a command-line argument ends at its first zero byte.
    std::uniform_int_distribution<int> byte(1, 255);
    for (int round = 0; round < 40; ++round) {
        std::string cp1251(std::uniform_int_distribution<std::size_t>(0, 60)(random), ' ');
        for (char& c : cp1251) {
            // Byte 0x98 has no character in Windows-1251, so it is drawn again; the text has to
            // pass through UTF-8 to reach the program.
            do
                c = static_cast<char>(byte(random));
            while (c == '\x98');
        }
        const bool anode = round % 2 == 1;
        std::vector<std::string> arguments;
        if (anode)
            arguments.push_back("--anode");
        // The random text may begin with a hyphen; "--" keeps it from being taken for an option.
        arguments.insert(arguments.end(), {"--", rt::utf8FromCp1251(cp1251)});
        const ProgramRun run = codes(arguments);
        ASSERT_EQ(run.status, 0);
        // The expected text is converted in Windows-1251 first and put into UTF-8 afterwards, the
        // reverse of the way the input went. The assertion ends the test at the first differing
        // round, whose parity tells the polarity: odd rounds are common anode.
        ASSERT_EQ(run.out, rt::utf8FromCp1251(windowConversion(cp1251, anode)) + "\n") << "round " << round;
    }
}

TEST(CodesCli, Formats)
{
    // Sixteen codes still fit the one-line C array; more are broken into rows of sixteen, so 19
    // codes make rows of 16 and 3, and 33 make 16, 16 and 1, with no comma after the last code.
    // Common anode is the complement within a byte: 0x06 gives 255 - 6 = 249 and 0x5B gives 255 -
    // 91 = 164.
    expectCases({
        {{"--format", "c", "12"}, "", "const unsigned char segments[] = { 0x06, 0x5B };"},
        {{"--format=c", "--name", "digits_1", "8"}, "", "const unsigned char digits_1[] = { 0x7F };"},
        {{"--format", "hex", "12"}, "", "06 5B"},
        {{"--format", "bin", "12"}, "", "0b00000110 0b01011011"},
        {{"--format", "dec", "--anode", "12"}, "", "249 164"},
        {{"--format", "code", "12"}, "", "$06,$5B,"},
        {{"--format", "hex", ""}, "", ""},
        {{"--format", "c", "0123456789ABCDEF"},
         "",
         "const unsigned char segments[] = { 0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x77, "
         "0x7C, 0x39, 0x5E, 0x79, 0x71 };"},
        {{"--format", "c", "0123456789ABCDEFG01"},
         "",
         "const unsigned char segments[] = {\n"
         "    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71,\n"
         "    0x3D, 0x3F, 0x06\n"
         "};"},
        {{"--format", "c", "0123456789ABCDEF0123456789ABCDEF0"},
         "",
         "const unsigned char segments[] = {\n"
         "    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71,\n"
         "    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71,\n"
         "    0x3F\n"
         "};"},
    });
}

TEST(CodesCli, CharactersWithoutRowsAreReportedAndLeftOut)
{
    // Columns count characters, not bytes: ж takes two bytes in UTF-8, yet the ~ after it is at
    // column 2. The line break has no row either, and is reported at the end of its own line by
    // its number alone. The codes that were found are written even though the status is 1.
    const ProgramRun run = codes({"--format", "hex"}, "A#\nж~😀");
    EXPECT_EQ(run.out, "77 76\n");
    EXPECT_EQ(run.err,
              "brindlemax-codes: no code for '#' (U+0023) at line 1, column 2\n"
              "brindlemax-codes: no code for U+000A at line 1, column 3\n"
              "brindlemax-codes: no code for '~' (U+007E) at line 2, column 2\n"
              "brindlemax-codes: no code for '😀' (U+1F600) at line 2, column 3\n");
    EXPECT_EQ(run.status, 1);

    // --skip-unknown changes the status from 1 to 0; the message on standard error stays.
    const ProgramRun skipping = codes({"--format", "c", "--skip-unknown", "A#"});
    EXPECT_EQ(skipping.out, "const unsigned char segments[] = { 0x77 };\n");
    EXPECT_EQ(skipping.err, "brindlemax-codes: no code for '#' (U+0023) at line 1, column 2\n");
    EXPECT_EQ(skipping.status, 0);

    // In the code format nothing is left out.
    EXPECT_EQ(codes({"A#"}).status, 0);
}

TEST(CodesCli, BitOrderAndMergedDots)
{
    // The first letter of --order names the segment on bit 7. Merging sets the point's bit in the
    // code before it: 3 is 4F, and 4F with 80 is CF, whose complement for common anode is 30. In
    // "3 .4" the dot joins the blank, whose code is 00, so one 80 stands for both. The # has no
    // code to merge into, so the dot after it stays a separate $80,.
    expectCases({
        // "1" lights B and C: with the decimal point on bit 7 and A on bit 6,
        // B and C go to bits 5 and 4.
        {{"--order", "HABCDEFG", "--format", "hex", "1"}, "", "30"},
        {{"--order", "habcdefg", "1"}, "", "$30,"},
        {{"--order", "HGFEDCBA", "1"}, "", "$06,"},
        {{"--order", "ABCDEFGH", "--format", "bin", "1."}, "", "0b01100000 0b00000001"},
        {{"--merge-dots", "--format", "hex", "3.14"}, "", "CF 06 66"},
        {{"--merge-dots", "--format", "hex", "3,1"}, "", "CF 06"},
        // One dot per code; a dot with nothing before it keeps its own code.
        {{"--merge-dots", "--format", "hex", "3..4"}, "", "CF 80 66"},
        {{"--merge-dots", "--format", "hex", ".3"}, "", "80 4F"},
        {{"--merge-dots", "--format", "hex", "3 .4"}, "", "4F 80 66"},
        {{"--merge-dots", "3.#.1"}, "", "$CF,#$80,$06,"},
        // Common anode lights the point by clearing its bit.
        {{"--merge-dots", "--anode", "--format", "hex", "3.14"}, "", "30 F9 99"},
        {{"--merge-dots", "--order", "HABCDEFG", "--format", "hex", "1."}, "", "B0"},
        // A dot without a row still merges.
        {{"--merge-dots", "--format", "hex", "Q."}, "", "BF"},
    });
}

TEST(CodesCli, TableFiles)
{
    TemporaryFolder folder;
    // The key of the second row is a blank written between backslashes, and that of the third is
    // two characters long. In "жab b" the pair ab therefore gives the single code $10,, the blank
    // $02, and the last b $20,.
    const std::string utf8Lines = folder.file("lf.txt", "ж~$01,;\n\\ \\~$02,;\nab~$10,;\nb~$20,;\n");
    const std::string cp1251 = folder.file("cp.txt", rt::cp1251FromUtf8("ж~$01,;\r\nb~$20,;\r\n"));
    // The three bytes of the UTF-8 byte order mark must not become part of the first key, or x
    // would find no row.
    const std::string bom = folder.file("bom.txt", "\xEF\xBB\xBFx~$05,;\r\n");
    const std::string noLt = folder.file("token.txt", "a~A<#13#10>B;\r\n");
    // "ex" is not a number, so this table serves only while code texts are copied as they are. The
    // error cases show it refused with --format hex and with --anode, which need the value.
    const std::string words = folder.file("words.txt", "x~ex;\r\n");
    // A file name outside the ANSI code page of a Windows system.
    const std::string named = folder.file("таблица-😀.txt", "x~$05,;\r\n");
    expectCases({
        {{"--table", utf8Lines, "жab b"}, "", "$01,$10,$02,$20,"},
        {{"--table", utf8Lines, "--anode", "жab b"}, "", "$FE,$EF,$FD,$DF,"},
        {{"--table", utf8Lines, "--format", "hex", "--skip-unknown", "жxb"},
         "",
         "01 20",
         0,
         "brindlemax-codes: no code for 'x' (U+0078) at line 1, column 2\n"},
        {{"--table", cp1251, "--table-cp1251", "жb"}, "", "$01,$20,"},
        {{"--table", bom, "xy"}, "", "$05,y"},
        // Line-break tokens become line breaks, as in the window.
        {{"--table", noLt, "a<#13#10>"}, "", "A\r\nB\r\n"},
        // Code texts that are not codes are fine where codes stay text.
        {{"--table", words, "xy"}, "", "exy"},
        {{"--table", named, "x"}, "", "$05,"},
    });
}

TEST(CodesCli, ErrorsNameTheProblemAndWriteNothing)
{
    TemporaryFolder folder;
    const std::string words = folder.file("words.txt", "x~ex;\r\n");
    // 0xE9 opens a three-byte UTF-8 sequence, and the ~ after it cannot continue one, so the
    // second line is malformed.
    const std::string latin1 = folder.file("latin1.txt", "x~$01,;\r\n\xE9~$02,;\r\n");
    // This table is well-formed UTF-8, but Ā is not in Windows-1251, so it meets a different error
    // from the one before.
    const std::string outside = folder.file("outside.txt", "x~$01,;\r\nĀ~$02,;\r\n");
    // The literal is split because b is a hex digit and would otherwise become part of the \x01
    // escape.
    const std::string control = folder.file("control.txt",
                                            "a\x01"
                                            "b~ex;\n");
    // These runs get "12" on standard input, so the empty output expected of them shows that
    // convertible text was left unconverted. The three bad orders are too short, repeat a letter,
    // and use a letter beyond H.
    testing_support::expectUsageErrors({
        {{"--bogus"}, "unknown option '--bogus' (try --help)"},
        // What the user typed is quoted on one line, control characters
        // and all.
        {{"--bogus\nx"}, "unknown option '--bogus\\nx' (try --help)"},
        {{"--format", "c\r"},
         "--format 'c\\r' is not a format (expected code, c, hex, bin, dec, show, svg, map-seg7, map-seg14, arduino, python, rust, verilog, vhdl, memh, avr, pic, 8051, z80, rom, ihex, rom-decimal, c-module, micropython-module or rust-module)"},
        {{"--table", control, "--format", "hex"},
         "table row 1 (\"a\\x01b\"): code text \"ex\" is not a code such as $3F,"},
        {{"-x", "12"}, "unknown option '-x' (try --help)"},
        {{"--format", "octal"},
         "--format 'octal' is not a format (expected code, c, hex, bin, dec, show, svg, map-seg7, map-seg14, arduino, python, rust, verilog, vhdl, memh, avr, pic, 8051, z80, rom, ihex, rom-decimal, c-module, micropython-module or rust-module)"},
        {{"--format"}, "option --format needs a value"},
        {{"--anode=1"}, "option --anode takes no value"},
        {{"--encoding", "cp1251", "Ж"},
         "--encoding is for standard input and takes no TEXT (words on the command line are UTF-8)"},
        {{"--order", "HGFEDCB"}, "--order 'HGFEDCB' is not eight distinct letters A to H (the segment of bit 7 first)"},
        {{"--order", "HGFEDCBB"},
         "--order 'HGFEDCBB' is not eight distinct letters A to H (the segment of bit 7 first)"},
        {{"--order", "IGFEDCBA"},
         "--order 'IGFEDCBA' is not eight distinct letters A to H (the segment of bit 7 first)"},
        {{"--name", "1st"}, "--name '1st' is not a valid C identifier"},
        {{"--name", "static"}, "--name 'static' is not a valid C identifier"},
        {{"--name", "a-b"}, "--name 'a-b' is not a valid C identifier"},
        {{"--name="}, "--name '' is not a valid C identifier"},
        {{"--table", folder.path() + "/missing"}, "cannot read table " + folder.path() + "/missing"},
        {{"--table", folder.path()}, "cannot read table " + folder.path() + ": it is a folder"},
        {{"--table-cp1251", "x"}, "--table-cp1251 needs --table FILE"},
        {{"--table", latin1, "x"}, "table " + latin1 + " line 2: not UTF-8 (try --table-cp1251)"},
        {{"--table", outside, "x"}, "table " + outside + " line 2: U+0100 is not a Windows-1251 character"},
        {{"--table", words, "--format", "hex", "x"},
         "table row 1 (\"x\"): code text \"ex\" is not a code such as $3F,"},
        {{"--table", words, "--anode", "x"}, "table row 1 (\"x\"): code text \"ex\" is not a code such as $3F,"},
    });
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        // Without a further newline find returns npos, the largest size, and min turns it into the
        // end of the text. Empty lines are kept, but a final newline opens no extra one:
        // "a\n\nb\n" gives "a", "" and "b".
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Columns of a UTF-8 line: one per character.
std::size_t columnsOf(const std::string& line)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so ж, two bytes long,
    // is one column.
    return static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// clang-format off
constexpr const char* everyOption[] = {
    "--encoding", "--table", "--table-cp1251", "--skip-unknown", "--merge-dots", "--merge-colons", "--segments",
    "--anode", "--order", "--profile", "--rotate", "--mirror", "--format", "--show", "--name", "--font",
    "--blank-zeros", "--frames", "--digits", "--reverse-digits", "--transpose", "-h", "--help", "--version",
};
// clang-format on

TEST(CodesCli, HelpAndVersion)
{
    const ProgramRun help = codes({"--help"});
    EXPECT_EQ(help.status, 0);
    // rfind from position 0 can match only at the very start, so this checks the beginning of the
    // text without searching the rest.
    EXPECT_EQ(help.out.rfind("Usage: brindlemax-codes [OPTIONS] [TEXT...]\n", 0), 0u);
    // The blank after the name keeps --table from being found in the line of --table-cp1251. The
    // loop variable is a std::string because two character pointers cannot be added.
    for (const std::string option : everyOption)
        EXPECT_NE(help.out.find("\n  " + option + " "), std::string::npos) << option;
    // Wrapped by the program, not by the terminal.
    for (const std::string& line : linesOf(help.out))
        EXPECT_LE(columnsOf(line), 79u) << line;

    // -h: the usage, one line per option, the formats' names.
    const ProgramRun brief = codes({"-h"});
    EXPECT_EQ(brief.status, 0);
    EXPECT_EQ(brief.out.rfind("Usage: brindlemax-codes [OPTIONS] [TEXT...]\n", 0), 0u);
    EXPECT_LT(brief.out.size(), help.out.size() / 4);
    for (const std::string option : everyOption) {
        const std::size_t at = brief.out.find("\n  " + option + " ");
        ASSERT_NE(at, std::string::npos) << option;
        // The search starts one past the newline that opened the match, and so finds the one that
        // ends the option's line. Another option line goes on with two blanks and a hyphen; a
        // third blank there means wrapped text.
        const std::size_t end = brief.out.find('\n', at + 1);
        EXPECT_NE(brief.out.substr(end, 4), "\n   ") << option << " takes more than one line";
    }

    const ProgramRun version = codes({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("brindlemax-codes ", 0), 0u);
    EXPECT_NE(version.out.find("MIT License"), std::string::npos) << version.out;
}

TEST(CodesCli, EmptyCArrayIsRefused)
{
    // No codes can come from empty standard input or from an empty TEXT. The status is 1 rather
    // than the 2 of a usage error, and not even a newline is written, whereas --format hex answers
    // an empty TEXT with an empty line.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--format", "c"},
          std::vector<std::string>{"--format", "c", "--name", "digits", ""}}) {
        const ProgramRun run = codes(arguments, "");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("(C allows no empty array)"), std::string::npos) << run.err;
    }
}

TEST(CodesCli, Cp1251Input)
{
    // The final CR LF is dropped here too. Byte 0xB9 alone would be malformed UTF-8, but read as
    // Windows-1251 it is №; the message names it by its Unicode number and shows it in UTF-8.
    expectCases({
        {{"--encoding", "cp1251"}, rt::cp1251FromUtf8("Ёж12#\r\n"), "$79,$76,$06,$5B,#"},
        {{"--encoding=cp1251", "--anode"}, rt::cp1251FromUtf8("Я"), "$88,"},
        {{"--encoding", "cp1251", "--format", "hex"},
         "\xB9",
         "",
         1,
         "brindlemax-codes: no code for '№' (U+2116) at line 1, column 1\n"},
    });
}
