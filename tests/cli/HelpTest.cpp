// brindlemax-codes --help, -h and --version as the program writes them: the
// help that main() puts together from the options' and the formats' rows,
// and the examples in it, which run as they say.

#include "ProgramCases.h"

#include "cli/formats/Format.h"
#include "cli/segments/Segments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <map>
#include <sstream>
#include <utility>

using testing_support::program;
using testing_support::ProgramRun;
using testing_support::TemporaryFolder;

namespace {

// The help's text with every run of spaces and line breaks one space, so
// that a phrase is found wherever the wrapping broke it.
std::string unwrapped(const std::string& text)
{
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\n')
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    return out;
}

// The part of the text from the first occurrence of start to the next of
// end after it.
std::string between(const std::string& text, const std::string& start, const std::string& end)
{
    const std::size_t at = text.find(start);
    EXPECT_NE(at, std::string::npos) << start;
    return at == std::string::npos ? "" : text.substr(at, text.find(end, at + start.size()) - at);
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Columns of a UTF-8 line: one per character.
std::size_t columnsOf(const std::string& line)
{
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

TEST(Help, HelpAndVersion)
{
    const ProgramRun help = program({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: brindlemax-codes [OPTIONS] [TEXT...]\n", 0), 0u);
    for (const std::string option : everyOption)
        EXPECT_NE(help.out.find("\n  " + option + " "), std::string::npos) << option;
    // Wrapped by the program, not by the terminal.
    for (const std::string& line : linesOf(help.out))
        EXPECT_LE(columnsOf(line), 79u) << line;

    // -h: the usage, one line per option, the formats' names.
    const ProgramRun brief = program({"-h"});
    EXPECT_EQ(brief.status, 0);
    EXPECT_EQ(brief.out.rfind("Usage: brindlemax-codes [OPTIONS] [TEXT...]\n", 0), 0u);
    EXPECT_LT(brief.out.size(), help.out.size() / 4);
    for (const std::string option : everyOption) {
        const std::size_t at = brief.out.find("\n  " + option + " ");
        ASSERT_NE(at, std::string::npos) << option;
        const std::size_t end = brief.out.find('\n', at + 1);
        EXPECT_NE(brief.out.substr(end, 4), "\n   ") << option << " takes more than one line";
    }

    const ProgramRun version = program({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("brindlemax-codes ", 0), 0u);
    EXPECT_NE(version.out.find("MIT License"), std::string::npos) << version.out;
}

TEST(Help, HelpListsTheProfilesAndTheNewOptions)
{
    const ProgramRun help = program({"--help"});
    for (const char* line : {"tm1637   HGFEDCBA", "ht16k33  HGFEDCBA", "max7219  HABCDEFG"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    for (const char* option :
         {"--merge-colons", "--frames", "--digits", "--reverse-digits", "--transpose", "map-seg7", "--encoding"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

TEST(Help, HelpNamesTheNewOptionsAndAnExamplePerFormat)
{
    const std::string help = program({"--help"}).out;
    for (const std::string option : {"--font [RANGE]", "--rotate 180", "--mirror", "--blank-zeros"})
        EXPECT_NE(help.find("  " + option + " "), std::string::npos) << option;
    for (const std::string format : {"arduino", "python", "rust", "verilog", "vhdl", "memh", "avr", "pic", "8051",
                                     "z80", "rom", "ihex", "rom-decimal"}) {
        EXPECT_NE(help.find("\n  " + format + " "), std::string::npos) << format;
        EXPECT_NE(help.find("--format " + format + " "), std::string::npos) << format;
    }
}

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : std::string(text) + ' ')
        if (c != ' ')
            word += c;
        else if (!word.empty())
            words.push_back(std::exchange(word, {}));
    return words;
}

TEST(Help, ShortHelpNamesEveryFormat)
{
    const std::string brief = program({"-h"}).out;
    const std::string names = brief.substr(brief.find("\nFormats:\n"));
    for (const codes::FormatRow& format : codes::formats()) {
        const bool last = &format == &codes::formats().back();
        EXPECT_NE(names.find(" " + std::string(format.name) + (last ? "\n" : ",")), std::string::npos) << format.name;
    }
}

// Each format's entry in --help has its example, and the example prints
// what the row says it prints.
TEST(Help, EachFormatIsListedWithAnExampleThatPrintsWhatItSays)
{
    const std::string help = program({"--help"}).out;
    const std::string formatsSection = help.substr(help.find("\nFormats:\n"));
    for (const codes::FormatRow& format : codes::formats()) {
        const std::string name(format.name);
        // A name too long for the column stands on a line of its own.
        const std::size_t entry =
            std::min(formatsSection.find("\n  " + name + " "), formatsSection.find("\n  " + name + "\n"));
        ASSERT_NE(entry, std::string::npos) << name;
        const std::string example = "$ brindlemax-codes " + std::string(format.example.arguments);
        EXPECT_NE(formatsSection.find(example, entry), std::string::npos) << name;
        if (format.example.prints.empty())
            continue;
        const ProgramRun run = program(wordsOf(format.example.arguments));
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.out, std::string(format.example.prints) + "\n") << name;
    }
}

// --help's worked example: its table, and what it says the program prints
// for it, line for line.
TEST(Help, TheHelpsExampleIsWhatTheProgramPrints)
{
    const std::string help = program({"--help"}).out;
    const std::size_t example = help.find("Learning a board's wiring:");
    ASSERT_NE(example, std::string::npos);
    const std::size_t table = help.find("{", example), tableEnd = help.find("};", example);
    ASSERT_LT(table, tableEnd);
    TemporaryFolder folder;
    const std::string digits =
        folder.file("digits.h", "const uint8_t digits[10] = " + help.substr(table, tableEnd + 2 - table));
    ProgramRun run = program({"--wiring-from", digits});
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

// What --help says of each count of segments comes from its layout's row:
// the preamble names it and, for a count but the default, how many digits
// its code text has; --segments draws it; --merge-dots names its point;
// --table tells the rows of each count whose table is not the window's own.
TEST(Help, ListsEveryLayout)
{
    const ProgramRun help = program({"--help"});
    ASSERT_EQ(help.status, 0);
    const std::string text = unwrapped(help.out);
    const std::string preamble = between(text, "Converts TEXT", " Input: ");
    const std::string segments = between(text, " --segments N ", " --anode ");
    const std::string points = between(between(text, " --merge-dots ", " --merge-colons "), "(segment ", ")");
    const std::string table = between(text, " --table FILE ", " --table-cp1251 ");
    const std::map<int, std::string> digitWords = {{8, "two"}, {16, "four"}, {32, "eight"}};
    std::size_t lastAt = 0;
    for (const codes::SegmentLayout& layout : codes::segmentLayouts()) {
        const std::string count = std::to_string(layout.count);
        SCOPED_TRACE(count + " segments");
        const std::size_t at = preamble.find(" " + count + "-");
        ASSERT_NE(at, std::string::npos) << preamble;
        EXPECT_GE(at, lastAt) << "out of the layouts' order";
        lastAt = at;
        EXPECT_NE(segments.find(count + " segments, bit 0 first: " + layout.namesOf(layout.all())), std::string::npos);
        EXPECT_TRUE(std::regex_search(points, std::regex("(^| )" + std::string(layout.names.back()) + "( |,|$)")))
            << points;
        if (&layout != &codes::segmentLayouts().front()) {
            const std::string digits = digitWords.at(codes::BitOrder::natural(layout).width());
            EXPECT_TRUE(std::regex_search(preamble, std::regex("\\b" + digits + "( digits)? for " + count + "\\b")))
                << preamble;
        }
        EXPECT_EQ(std::regex_search(table, std::regex("\\b" + count + "\\b")), !layout.isWindowsOwn()) << table;
    }
}

} // namespace
