#include "cli/options/Options.h"
#include "cli/io/HelpText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

namespace {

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

TEST(HelpText, AnEntryTakesTheTermsLineWhenItLeavesRoom)
{
    EXPECT_EQ(codes::helpEntry("-x", "does x", 8, 40), "  -x    does x\n");
    EXPECT_EQ(codes::helpEntry("--longer", "does x", 8, 40), "  --longer\n        does x\n");
    EXPECT_EQ(codes::indented("a\nb", 3), "   a\n   b\n");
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

} // namespace
