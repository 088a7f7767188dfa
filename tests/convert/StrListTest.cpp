/*
 * Checks how a text is cut into lines and how the list element joins them again. A line ends at a
 * CR, with or without an LF, and joining writes CR LF after each line, so a text may come back
 * changed.
 */
#include "convert/StrList.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

TEST(StrList, LinesBreakAtCrTakingAFollowingLf)
{
    // A break at the end opens no further line, and an LF without a CR before it stays in its
    // line.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb", {"a\nb"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r\n", {"a\n"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(convert::splitLines(text), lines) << '"' << text << '"';
}

TEST(StrList, TextIsEveryLineFollowedByCrLf)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"a~1;\r\nb~2;\r\n", "a~1;\r\nb~2;\r\n"},
        {"a~1;\r\nb~2;", "a~1;\r\nb~2;\r\n"},
        {"a\rb\r\n\r\n", "a\r\nb\r\n\r\n"},
    };
    for (const auto& [loaded, text] : cases) {
        testing_support::TestScheme each;
        auto& list = each.scheme.make<convert::THIStrList>(loaded);
        EXPECT_EQ(list.text.get(), std::optional<rt::TData>(text)) << '"' << loaded << '"';
    }
}
