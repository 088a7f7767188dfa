// Help text wrapped to its width, and the entries of its lists.

#include "cli/io/HelpText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <string>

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

} // namespace
