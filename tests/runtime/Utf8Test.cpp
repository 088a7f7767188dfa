#include "runtime/Utf8.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8, EncodingWritesOnlyWellFormedText)
{
    // Code points no UTF-8 text may hold are written as U+FFFD.
    const std::u32string text = {
        U'a', char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000), char32_t(0xFFFFFFFF), U'\U0010FFFF'};
    EXPECT_EQ(rt::encodeUtf8(text), "a\uFFFD\uFFFD\uFFFD\uFFFD\U0010FFFF");
    const std::u32string wellFormed = {U'a', U'\u00E9', U'\u0416', U'\u20AC', U'\U0001F600'};
    EXPECT_EQ(rt::decodeUtf8(rt::encodeUtf8(wellFormed)), wellFormed);
}
