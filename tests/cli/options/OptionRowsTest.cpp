// The options' rows, which the generator page builds its controls from,
// are what -h and --help list, and the names --encoding takes.

#include "cli/options/Options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

namespace {

// The rows the generator page builds its controls from are the options -h
// and --help list, in --help's order, each with its line of -h.
TEST(OptionRows, TheOptionsRowsAreTheOptionsHelpLists)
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

// Each row's label is a few plain words, a page's control is labelled by:
// no option name in it, and no two rows alike.
TEST(OptionRows, EveryRowIsLabelledInWords)
{
    const auto rows = codes::optionDescriptions();
    for (const codes::OptionDescription& row : rows) {
        SCOPED_TRACE(std::string(row.name));
        ASSERT_FALSE(row.label.empty());
        EXPECT_TRUE(row.label.front() >= 'A' && row.label.front() <= 'Z') << row.label;
        EXPECT_EQ(row.label.find("--"), std::string_view::npos) << row.label;
        EXPECT_LE(row.label.size(), 40u) << row.label;
        for (const codes::OptionDescription& other : rows)
            if (&other != &row)
                EXPECT_NE(other.label, row.label) << other.name;
    }
}

TEST(OptionRows, EveryEncodingNameIsTakenByEncoding)
{
    ASSERT_FALSE(codes::encodingNames().empty());
    for (const std::string_view name : codes::encodingNames())
        EXPECT_TRUE(std::holds_alternative<codes::Options>(codes::parseArguments({"--encoding", std::string(name)})))
            << name;
    EXPECT_FALSE(std::holds_alternative<codes::Options>(codes::parseArguments({"--encoding", "latin1"})));
}

// -h and --help name every encoding --encoding takes, the default first.
TEST(OptionRows, TheEncodingsHelpNamesEveryEncoding)
{
    const auto rows = codes::optionDescriptions();
    const auto encoding =
        std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.name == "--encoding"; });
    ASSERT_NE(encoding, rows.end());
    for (const std::string_view text : {std::string_view(encoding->doc), std::string_view(encoding->help)}) {
        std::size_t at = 0;
        for (const std::string_view name : codes::encodingNames()) {
            at = text.find(name, at);
            ASSERT_NE(at, std::string_view::npos) << text << " lacks " << name;
        }
        EXPECT_NE(text.find(std::string(codes::encodingNames().front()) + " (default)"), std::string_view::npos)
            << text;
    }
}

} // namespace
