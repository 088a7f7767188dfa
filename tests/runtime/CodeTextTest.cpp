/*
 * Checks the digit reader and the "$XX," form of a byte code. Digits are compared with
 * std::from_chars and written codes with snprintf, so the expected values do not come from the
 * code under test. Reading is then checked both on codeText's own output and on texts that must be
 * refused.
 */
#include "runtime/CodeText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// The standard library's reader of one digit, either letter case.
int libraryDigit(char c, unsigned base)
{
    // -1 marks "not a digit", the same answer that digitValue has to give.
    int value = -1;
    const auto [end, error] = std::from_chars(&c, &c + 1, value, static_cast<int>(base));
    return error == std::errc{} && end == &c + 1 ? value : -1;
}

TEST(CodeText, EveryByteReadsAsADigitExactlyAsTheLibraryReadsIt)
{
    for (unsigned base = 2; base <= 16; ++base)
        for (int byte = 0; byte < 256; ++byte) {
            // Bytes above 127 become negative where char is signed, so a table lookup by plain
            // char would show up here.
            const char c = static_cast<char>(byte);
            EXPECT_EQ(rt::digitValue(c, base), libraryDigit(c, base)) << "byte " << byte << " base " << base;
        }
}

TEST(CodeText, EveryCodeIsWrittenAsDollarTwoUpperCaseDigitsCommaAndReadsBack)
{
    for (int code = 0; code < 256; ++code) {
        // Four characters and the terminating zero need five bytes.
        char expected[8];
        std::snprintf(expected, sizeof expected, "$%02X,", code);
        const std::string text = rt::codeText(static_cast<std::uint8_t>(code));
        EXPECT_EQ(text, expected);
        EXPECT_EQ(rt::readCodeText(text), std::optional<std::uint8_t>(code)) << text;
    }
}

TEST(CodeText, ReadingTakesEitherCaseAndNothingButTheExactForm)
{
    const struct {
        const char* text;
        // nullopt means the text is refused, which differs from the valid code 0 read from "$00,".
        std::optional<std::uint8_t> code;
        // clang-format off
    } cases[] = {
        {"$3f,", 0x3F}, {"$aB,", 0xAB}, {"$00,", 0x00},
        {"", std::nullopt}, {"$3F", std::nullopt}, {"$3F,,", std::nullopt}, {"3F,", std::nullopt},
        {"$3G,", std::nullopt}, {"$ 3,", std::nullopt}, {"$+3,", std::nullopt}, {"$3F.", std::nullopt},
        {"#3F,", std::nullopt}, {"$-1,", std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(rt::readCodeText(c.text), c.code) << '"' << c.text << '"';
}

} // namespace
