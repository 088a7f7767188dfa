// THICopy, as the code splitter cuts the code text with it.
#include "runtime/Copy.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Log;
using Source = testing_support::CountingSource;
using Elements = testing_support::SchemeFixture;

// THICopy

struct CopyCase {
    // Shown as the parameter's description when a case fails.
    const char* what;
    rt::TData text;
    // Counted from 1. A setting of 0 counts as not given, and the cut then starts at the first
    // character.
    std::int32_t position;
    // The greatest number of characters to take; a text that ends sooner gives a shorter piece.
    std::int32_t count;
    // No value means that onCopy must not fire at all. An empty string means that it fires and
    // carries "".
    std::optional<rt::TData> sent; // nothing sent when empty
};

// Names the case by its description, because the texts alone do not tell what is being tried.
void PrintTo(const CopyCase& copy, std::ostream* out)
{
    *out << copy.what;
}

class CopyCases : public Elements, public testing::WithParamInterface<CopyCase> {};

TEST_P(CopyCases, CutsByPositionFromTheLeft)
{
    // The settings give position and count, so the trigger is left to serve as the text.
    auto& copy = scheme.make<rt::THICopy>(rt::THICopy::Settings{GetParam().position, GetParam().count});
    scheme.link(copy.onCopy, capture.input("copy"));
    start();

    copy.doCopy(GetParam().text);

    // Both branches compare the whole log, so an extra event fails the test as well.
    if (GetParam().sent)
        EXPECT_EQ(capture.log, (Log{{"copy", *GetParam().sent}}));
    else
        EXPECT_EQ(capture.log, Log{});
}

// A group such as "$3F," is four characters long, so the digits of group n, counted from 0, start
// at 4 * n + 2: position 2, then 6, and 62 for n = 15. Starting past the end of a text still sends
// "", while an empty or null text sends nothing.
INSTANTIATE_TEST_SUITE_P(Texts, CopyCases,
                         testing::Values(CopyCase{"first group", "$3F,$06,", 2, 2, "3F"},
                                         CopyCase{"second group", "$3F,$06,", 6, 2, "06"},
                                         CopyCase{"whole text from 1", "$3F,", 1, 4, "$3F,"},
                                         CopyCase{"one character left", "$3F,$0", 6, 2, "0"},
                                         CopyCase{"text ends just before", "$3F,$", 6, 2, ""},
                                         CopyCase{"far beyond the end", "$3F,", 62, 2, ""},
                                         CopyCase{"line break counts as two", "\r\n$3F,", 2, 2, "\n$"},
                                         CopyCase{"integer read as its decimal text", 12345, 2, 2, "23"},
                                         CopyCase{"empty text sends nothing", "", 2, 2, std::nullopt},
                                         CopyCase{"null sends nothing", rt::TData(), 2, 2, std::nullopt},
                                         CopyCase{"count over the end", "abcdef", 5, 10, "ef"},
                                         CopyCase{"no count setting: the used-up trigger gives 0", "abcdef", 2, 0, ""},
                                         CopyCase{"no position setting: 0 counts as 1", "abcdef", 0, 3, "abc"}));

TEST_F(Elements, CopyReadsLinkedPointsInsteadOfItsSettingsAndTheTrigger)
{
    // These settings would cut "gn" from the trigger "ignored", so a wrong source for any operand
    // shows in the result.
    auto& copy = scheme.make<rt::THICopy>(rt::THICopy::Settings{2, 2});
    auto& text = scheme.make<Source>("hello world");
    auto& position = scheme.make<Source>(7);
    // The count is given as text to show that a linked operand is converted to an integer.
    auto& count = scheme.make<Source>("3");
    scheme.link(copy.text, text.out);
    scheme.link(copy.position, position.out);
    scheme.link(copy.count, count.out);
    scheme.link(copy.onCopy, capture.input("copy"));
    start();

    copy.doCopy("ignored");

    // In "hello world" position 7 is the "w", and three characters from there are "wor".
    EXPECT_EQ(capture.log, (Log{{"copy", "wor"}}));
    // Each of the three sources is needed for the result, so a sum of 3 means one read apiece.
    EXPECT_EQ(text.reads + position.reads + count.reads, 3);
}

} // namespace
