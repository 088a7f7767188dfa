#include "ui/Text.h"
#include "ui/TypingLimit.h"

#include <gtest/gtest.h>

using ui::limitTyping;
using ui::TypedText;
using ui::utf16FromUtf8;

TEST(TypingLimit, BindsTheUserOnlyAndCutsWhatDoesNotFit)
{
    struct Case {
        const char* before; // UTF-8, as all texts of this table
        const char* after;
        int caret;
        int limit;
        const char* kept; // nullptr: refused
        int keptCaret;
    };
    const Case cases[] = {
        // Within the limit an edit stands as made.
        {"", "1", 1, 3, "1", 1},
        {"12", "123", 3, 3, "123", 3},
        {"123", "13", 1, 3, "13", 1},
        // A key more than the limit allows is refused.
        {"123", "1234", 4, 3, nullptr, 0},
        {"123", "0123", 1, 3, nullptr, 0},
        {"A", "AB", 2, 1, nullptr, 0},
        // A paste is cut to what fits, at its place.
        {"", "12345", 5, 3, "123", 3},
        {"1", "1abcd", 5, 3, "1ab", 3},
        {"19", "1abc9", 4, 3, "1a9", 2},
        // A paste over a selection: the selection goes, the paste is cut.
        {"123", "1abcd3", 5, 3, "1a3", 2},
        // Text the program made longer than the limit: deleting and
        // replacing without growing stand, growing is refused.
        {"1111100111", "111110011", 9, 8, "111110011", 9},
        {"1111100111", "1111100011", 7, 8, "1111100011", 7},
        {"1111100111", "11111001110", 11, 8, nullptr, 0},
        // ...and a longer paste over a selection keeps only the removal.
        {"-252", "-2992", 4, 3, "-22", 2},
        // Repeated characters: the caret tells where the insertion was.
        {"11", "111", 1, 2, nullptr, 0},
        {"11", "1111", 2, 3, "111", 1},
        // A caret that cannot be where an insertion ended.
        {"12", "1234", 5, 3, nullptr, 0},
        {"12", "1234", -1, 3, nullptr, 0},
        // A character beyond the first plane (two UTF-16 units) is never cut
        // in half: it fits whole or stays out.
        {"0", "\U0001F600\u01090", 3, 2, nullptr, 0},
        {"", "a\U0001F600", 3, 2, "a", 1},
        {"", "\U0001F600a", 3, 2, "\U0001F600", 2},
        {"\U0001F600", "\U0001F600\U0001F601", 4, 3, nullptr, 0},
        // Pasted over a selection, a pair that shares its first unit with
        // the one it replaces goes whole too.
        {"\U0001F600", "\U0001F601z", 3, 1, "", 0},
    };
    for (const Case& c : cases) {
        const std::optional<TypedText> expected =
            c.kept ? std::optional(TypedText{utf16FromUtf8(c.kept), c.keptCaret}) : std::nullopt;
        EXPECT_EQ(limitTyping(utf16FromUtf8(c.before), utf16FromUtf8(c.after), c.caret, c.limit), expected)
            << c.before << " -> " << c.after << " caret " << c.caret << " limit " << c.limit;
    }
}
