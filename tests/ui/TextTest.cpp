/*
 * Checks the conversions between UTF-16, code page 1251 and UTF-8, first over all 256 bytes, then
 * on characters the code page lacks and on malformed input.
 */
#include "ui/Text.h"

#include "runtime/Cp1251.h"

#include <gtest/gtest.h>

TEST(ControlText, EveryByteOfTheCodePageCrossesBothWays)
{
    for (int byte = 0; byte < 256; ++byte) {
        // Built with a length, so byte 0 is a character too and not the end of the text.
        const std::string bytes(1, static_cast<char>(byte));
        const std::u16string text = ui::utf16FromCp1251(bytes);
        ASSERT_EQ(text.size(), 1u) << byte;
        EXPECT_EQ(text[0], rt::unicodeOfCp1251(static_cast<unsigned char>(byte))) << byte;
        // The one unassigned byte shows as U+FFFD, which has no byte back.
        EXPECT_EQ(ui::cp1251FromUtf16(text), byte == 0x98 ? "?" : bytes) << byte;
        EXPECT_EQ(ui::allWithinCp1251(text), byte != 0x98) << byte;
    }
}

TEST(ControlText, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    struct Case {
        std::u16string text;
        const char* bytes;
        bool within;
    };
    const Case cases[] = {
        {u"a\u2713b", "a?b", false},
        {u"\U0001F600", "?", false}, // a pair of units is one character
        {u"\U0001F600\u0416", "?\xC6", false},
        {std::u16string{char16_t(0xD800), u'x'}, "?x", false}, // a lone surrogate too
        {std::u16string{u'x', char16_t(0xDC00)}, "x?", false},
        {u"\u20AC\u2116?", "\x88\xB9?", true},
    };
    // withinCp1251 must give the text as it reads after a trip through the bytes, so its result is
    // compared with the expected bytes decoded again.
    for (const Case& c : cases) {
        EXPECT_EQ(ui::cp1251FromUtf16(c.text), c.bytes);
        EXPECT_EQ(ui::allWithinCp1251(c.text), c.within);
        EXPECT_EQ(ui::withinCp1251(c.text), ui::utf16FromCp1251(c.bytes));
    }
}

TEST(ControlText, Utf8SettingsBecomeUtf16)
{
    // The emoji's four bytes become a pair of units, and 0xFF, which no UTF-8 text contains,
    // becomes U+FFFD.
    EXPECT_EQ(ui::utf16FromUtf8("Общий анод"), u"Общий анод");
    EXPECT_EQ(ui::utf16FromUtf8("a\xF0\x9F\x98\x80"), u"a\U0001F600");
    EXPECT_EQ(ui::utf16FromUtf8("a\xFF"), u"a\uFFFD");
    EXPECT_EQ(ui::utf16FromUtf8(""), u"");
}
