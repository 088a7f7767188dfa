// What the program says of its formats is made from their rows.

#include "CodesCases.h"

#include "cli/Format.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using testing_support::ProgramRun;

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

TEST(FormatRows, ShortHelpNamesEveryFormat)
{
    const std::string brief = testing_support::codes({"-h"}).out;
    const std::string names = brief.substr(brief.find("\nFormats:\n"));
    for (const codes::FormatRow& format : codes::formats()) {
        const bool last = &format == &codes::formats().back();
        EXPECT_NE(names.find(" " + std::string(format.name) + (last ? "\n" : ",")), std::string::npos)
            << format.name;
    }
}

// Each format's entry in --help has its example, and the example prints
// what the row says it prints.
TEST(FormatRows, EachFormatIsListedWithAnExampleThatPrintsWhatItSays)
{
    const std::string help = testing_support::codes({"--help"}).out;
    const std::string formatsSection = help.substr(help.find("\nFormats:\n"));
    for (const codes::FormatRow& format : codes::formats()) {
        const std::string name(format.name);
        const std::size_t entry = formatsSection.find("\n  " + name + " ");
        ASSERT_NE(entry, std::string::npos) << name;
        const std::string example = "$ brindlemax-codes " + std::string(format.example.arguments);
        EXPECT_NE(formatsSection.find(example, entry), std::string::npos) << name;
        if (format.example.prints.empty())
            continue;
        const ProgramRun run = testing_support::codes(wordsOf(format.example.arguments));
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.out, std::string(format.example.prints) + "\n") << name;
    }
}

} // namespace
