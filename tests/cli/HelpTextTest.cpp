/*
 * Checks the text helpers behind the command line's help, from wrapping and word lists up to the
 * option rows and encoding names. The first three tests compare small inputs with exact strings.
 * The later ones walk the tables the program hands out (segment layouts, option rows, encodings)
 * and look for each row in the rendered help, in several places from the last match on, so that
 * order is checked too. Values the help offers are fed back through codes::parseArguments, where
 * an Options in the returned variant means they were accepted.
 */
#include "cli/options/Options.h"
#include "cli/io/HelpText.h"
#include "cli/segments/Segments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

// The indent goes before each line after the first, and start is the number of columns already
// taken on the first line; both count towards the width. With start 4 and width 13, "one two" ends
// at column 11 and "three" would end at 17, so it wraps, though the 13 characters alone would fit.
struct WrapCase {
    const char* text;
    std::size_t indent, start, width;
    const char* wrapped;
};

TEST(HelpText, WrapsAtSpacesWithinTheWidth)
{
    const WrapCase cases[] = {
        {"one two three", 0, 0, 9, "one two\nthree"},
        {"one two three", 2, 0, 9, "one two\n  three"},
        {"one two three", 4, 4, 13, "one two\n    three"},
        // A word longer than the width stands alone, unbroken.
        {"a abcdefghijkl b", 0, 0, 5, "a\nabcdefghijkl\nb"},
        // A line break in the text breaks the line there.
        {"one\ntwo three", 1, 0, 20, "one\n two three"},
        // Spaces run together; UTF-8 counts one column a character.
        {"ab   cd", 0, 0, 5, "ab cd"},
        {"жжж жж", 0, 0, 6, "жжж жж"},
        {"жжж жжж", 0, 0, 6, "жжж\nжжж"},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(codes::wrapped(c.text, c.indent, c.start, c.width), c.wrapped) << c.text;
}

// The term is set in by two columns and the text begins at column 8. "  -x" takes 4 columns and is
// padded to 8; "  --longer" takes 10, so its text moves to a line of its own.
TEST(HelpText, AnEntryTakesTheTermsLineWhenItLeavesRoom)
{
    EXPECT_EQ(codes::helpEntry("-x", "does x", 8, 40), "  -x    does x\n");
    EXPECT_EQ(codes::helpEntry("--longer", "does x", 8, 40), "  --longer\n        does x\n");
    EXPECT_EQ(codes::indented("a\nb", 3), "   a\n   b\n");
}

TEST(HelpText, AWordListJoinsItsLastWordByTheConjunction)
{
    struct Case {
        std::vector<std::string> words;
        const char* conjunction;
        const char* text;
    };
    const Case cases[] = {
        {{}, "or", ""},
        {{"7"}, "or", "7"},
        {{"7", "14"}, "and", "7 and 14"},
        {{"7", "14", "16"}, "or", "7, 14 or 16"},
        {{"utf-8 (default)", "cp1251", "latin1", "koi8-r"}, "or", "utf-8 (default), cp1251, latin1 or koi8-r"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes::wordList(c.words, c.conjunction), c.text) << c.text;
}

// Every layout's count, in the layouts' order, each followed by what is to
// follow it, the default's alone by the mark.
TEST(HelpText, TheLayoutCountsAreTheLayoutsRows)
{
    // The "-" asked for after each count ends the number, so a search for 7 cannot stop at the
    // front of a longer number such as 70.
    const std::string text = codes::layoutCounts(" (default)", "-");
    std::size_t at = 0;
    for (const codes::SegmentLayout& layout : codes::segmentLayouts()) {
        // The first row is told by its address, which needs segmentLayouts() to give the same rows
        // on each call, not a copy.
        const bool first = &layout == &codes::segmentLayouts().front();
        const std::string count = std::to_string(layout.count) + "-" + (first ? " (default)" : "");
        const std::size_t found = text.find(count, at);
        ASSERT_NE(found, std::string::npos) << text << " lacks " << count;
        EXPECT_TRUE(found == 0 || text.substr(found - 2, 2) == ", " || text.substr(found - 4, 4) == " or ") << text;
        at = found + count.size();
    }
    // The last match must end the text, so no extra count can follow the layouts' rows.
    EXPECT_EQ(at, text.size()) << text;
    EXPECT_EQ(text.find(" (default)"), text.rfind(" (default)")) << text;
    EXPECT_EQ(codes::layoutCounts("").find('-'), std::string::npos);
}

// The rows the generator page builds its controls from are the options -h
// and --help list, in --help's order, each with its line of -h.
TEST(HelpText, TheOptionsRowsAreTheOptionsHelpLists)
{
    const std::string digest = codes::optionsDigest();
    const std::string help = codes::optionsHelp();
    const auto rows = codes::optionDescriptions();
    std::size_t digestLines = 0;
    for (const char c : digest)
        digestLines += c == '\n';
    EXPECT_EQ(rows.size(), digestLines);
    std::size_t lastAt = 0;
    std::string lastCategory;
    for (const codes::OptionDescription& row : rows) {
        const std::string term =
            "  " + std::string(row.name) + (row.valueName.empty() ? "" : " " + std::string(row.valueName));
        EXPECT_NE(digest.find(term), std::string::npos) << row.name;
        EXPECT_NE(digest.find(std::string(row.doc)), std::string::npos) << row.name;
        // The option's text follows the term on its line or starts the next one, and the space or
        // line break keeps a name from matching the start of a longer one. A failed find gives
        // npos, the largest size_t, so min picks the form that was found.
        const std::size_t at = std::min(help.find(term + " "), help.find(term + "\n"));
        ASSERT_NE(at, std::string::npos) << row.name;
        EXPECT_GT(at, lastAt) << row.name << " is out of --help's order";
        lastAt = at;
        if (row.category != lastCategory) {
            EXPECT_NE(help.find(std::string(row.category) + ":\n"), std::string::npos) << row.category;
            lastCategory = row.category;
        }
        EXPECT_FALSE(row.help.empty()) << row.name;
        // A default value is one the option takes.
        if (!row.defaultValue.empty())
            EXPECT_TRUE(std::holds_alternative<codes::Options>(
                codes::parseArguments({std::string(row.name) + "=" + std::string(row.defaultValue)})))
                << row.name;
    }
}

TEST(HelpText, EveryEncodingNameIsTakenByEncoding)
{
    ASSERT_FALSE(codes::encodingNames().empty());
    for (const std::string_view name : codes::encodingNames())
        EXPECT_TRUE(std::holds_alternative<codes::Options>(codes::parseArguments({"--encoding", std::string(name)})))
            << name;
    EXPECT_FALSE(std::holds_alternative<codes::Options>(codes::parseArguments({"--encoding", "latin1"})));
}

// -h and --help name every encoding --encoding takes, the default first.
TEST(HelpText, TheEncodingsHelpNamesEveryEncoding)
{
    const auto rows = codes::optionDescriptions();
    const auto encoding =
        std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.name == "--encoding"; });
    ASSERT_NE(encoding, rows.end());
    for (const std::string_view text : {std::string_view(encoding->doc), std::string_view(encoding->help)}) {
        std::size_t at = 0;
        for (const std::string_view name : codes::encodingNames()) {
            // The search resumes where the last name was found, so the names must stand in the
            // order of encodingNames().
            at = text.find(name, at);
            ASSERT_NE(at, std::string_view::npos) << text << " lacks " << name;
        }
        EXPECT_NE(text.find(std::string(codes::encodingNames().front()) + " (default)"), std::string_view::npos)
            << text;
    }
}

} // namespace
