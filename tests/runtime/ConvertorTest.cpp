/*
 * Checks the conversions between characters, codes, hexadecimal, binary and integers. The table
 * test calls the static convert directly and needs no scheme. The HexReader suite sends
 * hexadecimal texts through a linked element instead, from doConvert to onResult, so it also
 * covers the event path.
 */
#include "runtime/Convertor.h"
#include "support/Printers.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using Mode = rt::THIConvertor::Mode;

TEST(ConvertorModes, TextConversionsOfTheSegmentEditor)
{
    struct Case {
        Mode mode;
        rt::TData in;
        rt::TData out;
    };
    // Digit reading stops at the first character that does not fit the base: "102" in binary reads
    // "10" and gives 2, "1g2" in hexadecimal gives 1. Results are 32 bits wide, so "FFFFFFFF"
    // wraps to -1 and -256 is written as 24 ones and 8 zeros. A code is cut to its low byte: 321
    // is 256 + 65, which gives "A".
    const Case cases[] = {
        {Mode::CharToCode, "A", 65},
        {Mode::CharToCode, "AB", 65},
        {Mode::CharToCode, "", 0},
        {Mode::CharToCode, "\xFF", 255}, // cp1251 "я": codes above 127 are not negative
        {Mode::CharToCode, 7, 55},       // a number is converted to its text first
        {Mode::CodeToChar, 65, "A"},
        {Mode::CodeToChar, 321, "A"}, // low 8 bits
        {Mode::CodeToChar, -1, "\xFF"},
        {Mode::CodeToChar, 0, std::string(1, '\0')},
        {Mode::HexToInt, "ff", 255},
        {Mode::HexToInt, "FF", 255},
        {Mode::HexToInt, "3E7", 999},
        {Mode::HexToInt, "1g2", 1},
        {Mode::HexToInt, "g", 0},
        {Mode::HexToInt, "", 0},
        {Mode::HexToInt, "$FF", 0},  // no prefix is understood
        {Mode::HexToInt, "0x1F", 0}, // "0" then "x" ends the digits
        {Mode::HexToInt, "-1", 0},
        {Mode::HexToInt, "FFFFFFFF", -1},
        {Mode::IntToHex, 255, "FF"},
        {Mode::IntToHex, 10, "A"},
        {Mode::IntToHex, 0, "0"},
        {Mode::IntToHex, 999, "3E7"},
        {Mode::IntToHex, -1, "FFFFFFFF"},
        {Mode::IntToHex, "12", "C"},
        {Mode::BinToInt, "111", 7},
        {Mode::BinToInt, "102", 2},
        {Mode::BinToInt, "2", 0},
        {Mode::BinToInt, "", 0},
        {Mode::BinToInt, "11100111", 231},
        {Mode::IntToBin, 7, "111"},
        {Mode::IntToBin, 0, "0"},
        {Mode::IntToBin, 999, "1111100111"},
        {Mode::IntToBin, -256, "11111111111111111111111100000000"},
    };
    // The mode is printed as its number, since a failing row has no name of its own.
    for (const Case& c : cases)
        EXPECT_EQ(rt::THIConvertor::convert(c.mode, c.in), c.out)
            << "mode " << static_cast<int>(c.mode) << ", input " << testing::PrintToString(c.in);
}

namespace {

using testing_support::Log;
using Elements = testing_support::SchemeFixture;

// THIConvertor, hexadecimal text to integer

struct HexCase {
    // Held as TData rather than a string, so that null and plain numbers can be cases too.
    rt::TData text;
    std::int32_t value;
};

// GoogleTest finds this by argument lookup and uses it to show the parameter; without it the raw
// bytes of the struct would be printed.
void PrintTo(const HexCase& hex, std::ostream* out)
{
    rt::PrintTo(hex.text, out);
}

class HexReader : public Elements, public testing::WithParamInterface<HexCase> {};

TEST_P(HexReader, ReadsTheLeadingHexDigitsOfItsText)
{
    // The mode is fixed when the element is made; the trigger brings only the text.
    auto& reader = scheme.make<rt::THIConvertor>(rt::THIConvertor::Mode::HexToInt);
    scheme.link(reader.onResult, capture.input("value"));
    start();

    reader.doConvert(GetParam().text);

    // Comparing the whole log also proves that one trigger gives exactly one result, even for a
    // text without digits.
    EXPECT_EQ(capture.log, (Log{{"value", GetParam().value}}));
}

// Texts with no leading digit give 0, the same result as "00". The number 255 becomes the text
// "255" and is then read in base 16: 2 * 256 + 5 * 16 + 5 = 597.
INSTANTIATE_TEST_SUITE_P(Texts, HexReader,
                         testing::Values(HexCase{"3F", 63}, HexCase{"3f", 63}, HexCase{"0A", 10}, HexCase{"ff", 255},
                                         HexCase{"FF", 255}, HexCase{"00", 0}, HexCase{"7", 7}, HexCase{"F,", 15},
                                         HexCase{"G1", 0}, HexCase{"$3", 0}, HexCase{"  ", 0}, HexCase{"", 0},
                                         HexCase{"\n$", 0}, HexCase{",$", 0}, HexCase{"aBcD", 0xABCD},
                                         HexCase{rt::TData(), 0},
                                         // a number is read as its decimal text
                                         HexCase{rt::TData(255), 0x255}));

} // namespace
