#include "ui/qt/TypingLimit.h"

#include <gtest/gtest.h>

using ui::qt::limitTyping;
using ui::qt::TypedText;

TEST(TypingLimit, BindsTheUserOnlyAndCutsWhatDoesNotFit)
{
    struct Case {
        const char* before;
        const char* after;
        int caret;
        int limit;
        std::optional<TypedText> expected;
    };
    const Case cases[] = {
        // Within the limit an edit stands as made.
        {"", "1", 1, 3, TypedText{"1", 1}},
        {"12", "123", 3, 3, TypedText{"123", 3}},
        {"123", "13", 1, 3, TypedText{"13", 1}},
        // A key more than the limit allows is refused.
        {"123", "1234", 4, 3, std::nullopt},
        {"123", "0123", 1, 3, std::nullopt},
        {"A", "AB", 2, 1, std::nullopt},
        // A paste is cut to what fits, at its place.
        {"", "12345", 5, 3, TypedText{"123", 3}},
        {"1", "1abcd", 5, 3, TypedText{"1ab", 3}},
        {"19", "1abc9", 4, 3, TypedText{"1a9", 2}},
        // A paste over a selection: the selection goes, the paste is cut.
        {"123", "1abcd3", 5, 3, TypedText{"1a3", 2}},
        // Text the program made longer than the limit: deleting and
        // replacing without growing stand, growing is refused.
        {"1111100111", "111110011", 9, 8, TypedText{"111110011", 9}},
        {"1111100111", "1111100011", 7, 8, TypedText{"1111100011", 7}},
        {"1111100111", "11111001110", 11, 8, std::nullopt},
        // ...and a longer paste over a selection keeps only the removal.
        {"-252", "-2992", 4, 3, TypedText{"-22", 2}},
        // Repeated characters: the caret tells where the insertion was.
        {"11", "111", 1, 2, std::nullopt},
        {"11", "1111", 2, 3, TypedText{"111", 1}},
        // A character beyond the first plane (two UTF-16 units) is never cut
        // in half: it fits whole or stays out.
        {"0", "\U0001F600\u01090", 3, 2, std::nullopt},
        {"", "a\U0001F600", 3, 2, TypedText{"a", 1}},
        {"", "\U0001F600a", 3, 2, TypedText{"\U0001F600", 2}},
        {"\U0001F600", "\U0001F600\U0001F601", 4, 3, std::nullopt},
        // Pasted over a selection, a pair that shares its first unit with
        // the one it replaces goes whole too.
        {"\U0001F600", "\U0001F601z", 3, 1, TypedText{"", 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(limitTyping(c.before, c.after, c.caret, c.limit), c.expected)
            << c.before << " -> " << c.after << " caret " << c.caret << " limit " << c.limit;
}
