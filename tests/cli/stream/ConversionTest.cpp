// The conversion of a command line in the process: the code text, the
// formats, standard input, reports, bit orders, --table files and the
// refusals that come once the command line has parsed.

#include "InProcess.h"
#include "support/ConversionCases.h"
#include "convert/CharacterTable.h"
#include "convert/Resources.h"
#include "convert/StrList.h"
#include "runtime/Cp1251.h"

#include <gtest/gtest.h>

#include <random>

using testing_support::expectRefusals;
using testing_support::expectRuns;
using testing_support::InProcessRun;
using testing_support::runInProcess;

namespace {

// What the window's replacer makes of a text with a built-in table.
std::string windowConversion(const std::string& cp1251, bool anode)
{
    const convert::THIStrList list(resources::resourceText(anode ? "Str2" : "Str1"));
    return convert::convertText(cp1251, list.text.get()->toStr());
}

} // namespace

// The shared table of conversion cases, each given as one argument.
TEST(Conversion, DefaultIsTheWindowsCodeText)
{
    std::vector<testing_support::CommandCase> shared;
    for (const testing_support::ConversionCase& c : testing_support::conversionCases) {
        shared.push_back({{c.input}, "", c.cathode});
        shared.push_back({{"--anode", c.input}, "", c.anode});
    }
    expectRuns(shared);
}

TEST(Conversion, ArgumentsJoinWithBlanksAndTextOutsideTheCodePage)
{
    expectRuns({
        {{"A", "b"}, "", "$77,$00,$7C,"},
        {{"AB\nCD"}, "", "$77,$7C,\n$39,$5E,"},
        // Outside Windows-1251: copied unchanged.
        {{"1😀2ĀŁ"}, "", "$06,😀$5B,ĀŁ"},
        {{"--", "-5"}, "", "$40,$6D,"},
        {{"-"}, "", "$40,"},
    });
}

TEST(Conversion, StandardInput)
{
    expectRuns({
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

TEST(Conversion, DefaultMatchesTheWindowOnRandomTexts)
{
    std::mt19937 random(99);
    std::uniform_int_distribution<int> byte(1, 255);
    for (int round = 0; round < 40; ++round) {
        std::string cp1251(std::uniform_int_distribution<std::size_t>(0, 60)(random), ' ');
        for (char& c : cp1251) {
            do
                c = static_cast<char>(byte(random));
            while (c == '\x98');
        }
        const bool anode = round % 2 == 1;
        std::vector<std::string> arguments;
        if (anode)
            arguments.push_back("--anode");
        arguments.insert(arguments.end(), {"--", rt::utf8FromCp1251(cp1251)});
        const InProcessRun run = runInProcess(arguments);
        ASSERT_EQ(run.status, 0);
        ASSERT_EQ(run.out, rt::utf8FromCp1251(windowConversion(cp1251, anode)) + "\n") << "round " << round;
    }
}

TEST(Conversion, Formats)
{
    expectRuns({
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

TEST(Conversion, CharactersWithoutRowsAreReportedAndLeftOut)
{
    const InProcessRun run = runInProcess({"--format", "hex"}, "A#\nж~😀");
    EXPECT_EQ(run.out, "77 76\n");
    EXPECT_EQ(run.err,
              "brindlemax-codes: no code for '#' (U+0023) at line 1, column 2\n"
              "brindlemax-codes: no code for U+000A at line 1, column 3\n"
              "brindlemax-codes: no code for '~' (U+007E) at line 2, column 2\n"
              "brindlemax-codes: no code for '😀' (U+1F600) at line 2, column 3\n");
    EXPECT_EQ(run.status, 1);

    const InProcessRun skipping = runInProcess({"--format", "c", "--skip-unknown", "A#"});
    EXPECT_EQ(skipping.out, "const unsigned char segments[] = { 0x77 };\n");
    EXPECT_EQ(skipping.err, "brindlemax-codes: no code for '#' (U+0023) at line 1, column 2\n");
    EXPECT_EQ(skipping.status, 0);

    // In the code format nothing is left out.
    EXPECT_EQ(runInProcess({"A#"}).status, 0);
}

TEST(Conversion, BitOrderAndMergedDots)
{
    expectRuns({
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

TEST(Conversion, TableFiles)
{
    codes::MemoryFileSystem files;
    const std::string utf8Lines = files.add("lf.txt", "ж~$01,;\n\\ \\~$02,;\nab~$10,;\nb~$20,;\n");
    const std::string cp1251 = files.add("cp.txt", rt::cp1251FromUtf8("ж~$01,;\r\nb~$20,;\r\n"));
    const std::string bom = files.add("bom.txt", "\xEF\xBB\xBFx~$05,;\r\n");
    const std::string noLt = files.add("token.txt", "a~A<#13#10>B;\r\n");
    const std::string words = files.add("words.txt", "x~ex;\r\n");
    const std::string named = files.add("таблица-😀.txt", "x~$05,;\r\n");
    expectRuns(
        {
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
        },
        files);
}

// A table the conversion cannot use is named with the problem, and nothing
// is written.
TEST(Conversion, TableErrorsNameTheProblemAndWriteNothing)
{
    codes::MemoryFileSystem files;
    const std::string words = files.add("words.txt", "x~ex;\r\n");
    const std::string latin1 = files.add("latin1.txt", "x~$01,;\r\n\xE9~$02,;\r\n");
    const std::string outside = files.add("outside.txt", "x~$01,;\r\nĀ~$02,;\r\n");
    const std::string control = files.add("control.txt",
                                          "a\x01"
                                          "b~ex;\n");
    files.addFolder("tables");
    expectRefusals(
        {
            {{"--table", control, "--format", "hex"},
             "table row 1 (\"a\\x01b\"): code text \"ex\" is not a code such as $3F,"},
            {{"--table", "tables/missing"}, "cannot read table tables/missing"},
            {{"--table", "tables"}, "cannot read table tables: it is a folder"},
            // A name is quoted on one line, control characters and all.
            {{"--table", "tab\nles"}, "cannot read table tab\\nles"},
            {{"--table", latin1, "x"}, "table latin1.txt line 2: not UTF-8 (try --table-cp1251)"},
            {{"--table", outside, "x"}, "table outside.txt line 2: U+0100 is not a Windows-1251 character"},
            {{"--table", words, "--format", "hex", "x"},
             "table row 1 (\"x\"): code text \"ex\" is not a code such as $3F,"},
            {{"--table", words, "--anode", "x"}, "table row 1 (\"x\"): code text \"ex\" is not a code such as $3F,"},
        },
        files);
}

TEST(Conversion, EmptyCArrayIsRefused)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--format", "c"},
          std::vector<std::string>{"--format", "c", "--name", "digits", ""}}) {
        const InProcessRun run = runInProcess(arguments, "");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("(C allows no empty array)"), std::string::npos) << run.err;
    }
}

TEST(Conversion, Cp1251Input)
{
    expectRuns({
        {{"--encoding", "cp1251"}, rt::cp1251FromUtf8("Ёж12#\r\n"), "$79,$76,$06,$5B,#"},
        {{"--encoding=cp1251", "--anode"}, rt::cp1251FromUtf8("Я"), "$88,"},
        {{"--encoding", "cp1251", "--format", "hex"},
         "\xB9",
         "",
         1,
         "brindlemax-codes: no code for '№' (U+2116) at line 1, column 1\n"},
    });
}
