// What the program says of its formats is made from their rows.

#include "CodesCases.h"

#include "cli/formats/Format.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using testing_support::ProgramRun;

// Splits an example's arguments at spaces, with no notion of quotes, so an argument in a row's
// example cannot itself contain a space.
std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word, which would otherwise be lost. Runs of spaces give no
    // empty words, and the exchange leaves the word empty for the next one.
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
    // If the heading is missing, find gives npos and substr throws, which fails the test.
    const std::string names = brief.substr(brief.find("\nFormats:\n"));
    for (const codes::FormatRow& format : codes::formats()) {
        // Compares addresses, so it relies on formats() handing out the same rows at each call.
        // The last name ends the line and the others are followed by a comma, which also tells rom
        // from rom-decimal.
        const bool last = &format == &codes::formats().back();
        EXPECT_NE(names.find(" " + std::string(format.name) + (last ? "\n" : ",")), std::string::npos) << format.name;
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
        // A name too long for the column stands on a line of its own.
        const std::size_t entry =
            std::min(formatsSection.find("\n  " + name + " "), formatsSection.find("\n  " + name + "\n"));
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

namespace {

// An option and whether a format's row says it takes it.
struct AcceptCase {
    // The front element is the option under test; the rest are the values or companion options it
    // needs.
    std::vector<std::string> arguments;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    bool (*takes)(const codes::Accepts&);
};

// An option that is given along with another needs both accepted: --transpose comes with --frames,
// so its row asks for both flags.
const AcceptCase acceptCases[] = {
    {{"--font"}, [](const codes::Accepts& a) { return a.font; }},
    {{"--frames", "--digits", "2"}, [](const codes::Accepts& a) { return a.frames; }},
    {{"--frames", "--digits", "2", "--transpose"}, [](const codes::Accepts& a) { return a.frames && a.transpose; }},
    {{"--rotate", "180"}, [](const codes::Accepts& a) { return a.moves; }},
    {{"--mirror"}, [](const codes::Accepts& a) { return a.moves; }},
    {{"--order", "HGFEDCBA"}, [](const codes::Accepts& a) { return a.order; }},
    {{"--merge-dots"}, [](const codes::Accepts& a) { return a.textOptions; }},
    {{"--encoding", "cp1251"}, [](const codes::Accepts& a) { return a.textOptions; }},
    {{"--blank-zeros"}, [](const codes::Accepts& a) { return a.blankZeros; }},
};

} // namespace

// The command line is refused (status 2) exactly where the format's row
// says it does not take the option.
TEST(FormatRows, EachFormatRefusesWhatItsRowDoesNotAccept)
{
    for (const codes::FormatRow& format : codes::formats()) {
        std::vector<std::string> base{"--format", std::string(format.name)};
        // A row that names a segment count is run with it, so that a refusal comes from the option
        // under test and not from the segment count.
        if (format.accepts.segments != 0)
            base.insert(base.end(), {"--segments", std::to_string(format.accepts.segments)});
        for (const AcceptCase& c : acceptCases) {
            std::vector<std::string> arguments = base;
            arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
            // The font reads no input, and neither does a format that takes no text; the others
            // get 12 to work on.
            const bool takesText = format.accepts.text && c.arguments.front() != "--font";
            const ProgramRun run = testing_support::codes(arguments, takesText ? "12" : "");
            // Comparing two truth values checks both directions: an option the row lacks must end
            // in status 2, and one it accepts must not. What an accepted option prints is not
            // looked at.
            EXPECT_EQ(run.status == 2, !c.takes(format.accepts)) << format.name << " " << c.arguments.front();
        }
        // The option cases worked on copies, so the base still holds just the format and its
        // segments when TEXT is added.
        base.push_back("12");
        const ProgramRun withText = testing_support::codes(base);
        EXPECT_EQ(withText.status == 2, !format.accepts.text) << format.name << " TEXT";
    }
}
