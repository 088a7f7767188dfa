/*
 * Pins how rt::TData turns its four kinds of content (nothing, integer, real and string) into
 * integers, reals, text, truth and equality. The conversions run over tables of input and expected
 * result, with the input streamed into the failure message. Strings are read by different rules
 * for integers and for reals, so a text such as "$3F" is 0 as an integer while "$3F," is 3 as a
 * real. The tests share constants but no state.
 */
#include "runtime/TData.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using rt::TData;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

// PrintToString finds rt::PrintTo by argument-dependent lookup, so a message names the kind too:
// TData(1) shows as "int 1", TData(1.0) as "real 1".
std::string show(const TData& value)
{
    return testing::PrintToString(value);
}

} // namespace

TEST(TData, KindFollowsTheConstructor)
{
    EXPECT_EQ(TData().kind(), TData::Kind::Null);
    EXPECT_TRUE(TData().isNull());
    EXPECT_EQ(TData(0).kind(), TData::Kind::Int);
    EXPECT_EQ(TData(0.0).kind(), TData::Kind::Real);
    EXPECT_EQ(TData("").kind(), TData::Kind::Str);
    EXPECT_EQ(TData(std::string("x")).kind(), TData::Kind::Str);
    EXPECT_FALSE(TData("").isNull());
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. 0.49999999999999994 is the largest
// double below 0.5, where adding 0.5 and truncating would give 1. 4503599627370495.5 ties up to
// 2^52, whose low 32 bits are 0, and 6442450943.5 to 0x180000000, which leaves 0x80000000,
// int32Min.
TEST(TData, ToIntegerRoundsRealsHalfToEven)
{
    // clang-format off
    const struct { double real; std::int32_t expected; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {0.49999999999999994, 0}, {2.5000000001, 3}, {-2.5000000001, -3}, {0.0, 0}, {-0.0, 0},
        {1.4, 1}, {1.6, 2}, {-1.4, -1}, {-1.6, -2}, {255.0, 255}, {4503599627370495.5, 0},
        // Beyond 32 bits the low 32 bits of the rounded value remain.
        {2147483647.0, int32Max}, {2147483648.0, int32Min}, {2147483648.5, int32Min},
        {4294967299.0, 3}, {-2147483649.0, int32Max}, {6442450943.5, int32Min}, {1e10, 1410065408},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(TData(c.real).toInt(), c.expected) << "real " << c.real;
}

TEST(TData, ToIntegerOfExtremeRealsIsDefined)
{
    // Rounding saturates at the ends of the 64-bit range before the low 32
    // bits are kept; NaN gives 0.
    EXPECT_EQ(TData(notANumber).toInt(), 0);
    EXPECT_EQ(TData(-notANumber).toInt(), 0);
    // The top end saturates at 2^63 - 1, whose low 32 bits are all ones, hence -1; the bottom end,
    // -2^63, has zeros there, hence 0.
    EXPECT_EQ(TData(infinity).toInt(), -1);
    EXPECT_EQ(TData(1e300).toInt(), -1);
    EXPECT_EQ(TData(std::numeric_limits<double>::max()).toInt(), -1);
    EXPECT_EQ(TData(-infinity).toInt(), 0);
    EXPECT_EQ(TData(-1e300).toInt(), 0);
    EXPECT_EQ(TData(std::numeric_limits<double>::denorm_min()).toInt(), 0);
}

// At most one sign counts, then digits up to the first other character: "3.9" gives 3, where the
// real 3.9 would round to 4. Wrapping is modulo 2^32 at any length: "-4294967297" is -(2^32 + 1),
// so -1, and ten thousand nines are 10^10000 - 1, again -1 because 2^32 divides 10^10000.
TEST(TData, ToIntegerReadsStringsAsSignAndLeadingDigits)
{
    // clang-format off
    const struct { std::string text; std::int32_t expected; } cases[] = {
        {"42", 42}, {"-42", -42}, {"+42", 42}, {"007", 7}, {"12abc", 12}, {"3.9", 3}, {"5 ", 5},
        {"1e5", 1}, {"255,", 255},
        // No digits, a lone sign, a second sign, or a leading blank: 0.
        {"", 0}, {"-", 0}, {"+", 0}, {"abc", 0}, {" 5", 0}, {"\t5", 0}, {"--5", 0}, {"+-5", 0},
        {"-+5", 0}, {"$3F", 0}, {"\xB9" "5", 0}, {"\xFF", 0},
        {"2147483647", int32Max}, {"-2147483648", int32Min},
        // Longer numbers wrap at 32 bits.
        {"2147483648", int32Min}, {"4294967296", 0}, {"4294967301", 5}, {"-4294967297", -1},
        {"99999999999999999999", 1661992959}, {"12345678901234567890123", 1900168395},
        {"1" + std::string(10000, '0'), 0}, {std::string(10000, '9'), -1},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(TData(c.text).toInt(), c.expected) << '"' << c.text.substr(0, 40) << '"';
}

TEST(TData, ToIntegerOfIntegersAndNothing)
{
    for (std::int32_t value : {0, 1, -1, 255, int32Min, int32Max})
        EXPECT_EQ(TData(value).toInt(), value);
    EXPECT_EQ(TData().toInt(), 0);
}

// Stray characters are skipped before and between digits, but not inside the exponent: "1 000" is
// 1000, while "1e 5" stops at the blank and gives 1. The sign has to be the first character, so
// "-a5" is -5 and "a-5" is 5.
TEST(TData, ToRealReadsStringsByItsOwnRule)
{
    // clang-format off
    const struct { std::string text; double expected; } cases[] = {
        {"1.5", 1.5}, {"-1.5", -1.5}, {"0.1", 0.1}, {".5", 0.5}, {"5.", 5.0}, {"007", 7.0},
        // Only a leading "-" counts; every other stray character is skipped.
        {"+1.5", 1.5}, {"a-5", 5.0}, {" -5", 5.0}, {"--5", -5.0}, {"-a5", -5.0},
        {"1,5", 15.0}, {"1 000", 1000.0}, {"a1b2c", 12.0}, {"$3F,", 3.0}, {"\xB9" "7", 7.0},
        // A second "." ends the number.
        {"1.2.3", 1.2}, {"..5", 0.0}, {"1..5", 1.0},
        // "E"/"e" and its decimal exponent end the number.
        {"1e3", 1000.0}, {"1E3", 1000.0}, {"2.5e1x", 25.0}, {"1e-2", 0.01}, {"1e+2", 100.0},
        {"12e3.4", 12000.0}, {"1e3e4", 1000.0}, {"1e", 1.0}, {"1ex5", 1.0}, {"e5", 0.0},
        {"1e 5", 1.0}, {"-1.5e2", -150.0},
        // No digits: 0.
        {"", 0.0}, {"-", 0.0}, {".", 0.0}, {"abc", 0.0},
        // A zero stays zero whatever its exponent.
        {"0e5", 0.0}, {"0.0e1", 0.0}, {"0e400", 0.0}, {"000.000e99999", 0.0},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(TData(c.text).toReal(), c.expected) << '"' << c.text << '"';
}

// Digits and exponent have to be weighed together before a result counts as too large or too
// small: "0.", 400 zeros and "1e400" make 10^-401 * 10^400 = 0.1, though 10^-401 alone underflows.
// Since 0.0 == -0.0, the underflow rows leave the sign of the zero unchecked.
TEST(TData, ToRealOfExtremeStringsIsDefined)
{
    // clang-format off
    const struct { std::string text; double expected; } cases[] = {
        {"1e308", 1e308}, {"1e400", infinity}, {"-1e400", -infinity}, {"5e99999999999", infinity},
        {"1e-400", 0.0}, {"-1e-400", 0.0}, {"1e-99999999999", 0.0},
        {"4.9e-324", std::numeric_limits<double>::denorm_min()},
        // Overflow and underflow by the digits alone, or against the exponent.
        {std::string(400, '9'), infinity}, {"-" + std::string(400, '9'), -infinity},
        {"1" + std::string(400, '0') + "e-10", infinity},
        {"0." + std::string(400, '0') + "1", 0.0}, {"0." + std::string(400, '0') + "1e10", 0.0},
        {"0." + std::string(400, '0') + "1e400", 1e-1},
        {"1" + std::string(100000, '0') + "e-100000", 1.0},
        {std::string(100000, '1'), infinity},
        {std::string(150000, '1') + "e-99999999999", 0.0},
        {"0." + std::string(150000, '0') + "1e99999999999", infinity},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(TData(c.text).toReal(), c.expected) << '"' << c.text.substr(0, 40) << "...\"";
}

TEST(TData, ToRealOfNumbersAndNothing)
{
    EXPECT_EQ(TData(-7).toReal(), -7.0);
    EXPECT_EQ(TData(int32Min).toReal(), -2147483648.0);
    EXPECT_EQ(TData(2.75).toReal(), 2.75);
    EXPECT_EQ(TData(infinity).toReal(), infinity);
    EXPECT_TRUE(std::isnan(TData(notANumber).toReal()));
    EXPECT_EQ(TData().toReal(), 0.0);
}

TEST(TData, ToString)
{
    // clang-format off
    const struct { TData value; std::string expected; } cases[] = {
        {TData(), ""}, {TData(0), "0"}, {TData(255), "255"}, {TData(-5), "-5"},
        {TData(int32Min), "-2147483648"}, {TData(int32Max), "2147483647"},
        {TData("$3F,"), "$3F,"}, {TData(std::string("a\0b\xFF", 4)), std::string("a\0b\xFF", 4)},
        {TData(1.5), "1.5"}, {TData(-0.25), "-0.25"}, {TData(1e300), "1e+300"},
        {TData(infinity), "inf"}, {TData(-infinity), "-inf"}, {TData(notANumber), "nan"},
        // The shortest round trip, fixed unless scientific is shorter.
        {TData(1e5), "1e+05"}, {TData(1000.0), "1000"}, {TData(0.001), "0.001"}, {TData(0.0001), "1e-04"},
        {TData(0.1 + 0.2), "0.30000000000000004"}, {TData(123456.5), "123456.5"}, {TData(5e-324), "5e-324"},
        {TData(-0.0), "-0"}, {TData(1.7976931348623157e308), "1.7976931348623157e+308"},
        {TData(2.5e-5), "2.5e-05"}, {TData(1234.5678e10), "1.2345678e+13"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toStr(), c.expected) << show(c.value);
}

TEST(TData, TruthIsFalseOnlyForIntegerZero)
{
    // Truth is not the same as toInt() != 0: nothing, 0.0, "" and "0" convert to integer 0 and are
    // still true.
    EXPECT_FALSE(TData(0).truth());
    for (const TData& value : {TData(), TData(1), TData(-1), TData(int32Min), TData(0.0), TData(-0.0),
                               TData(notANumber), TData(""), TData("0"), TData("false")})
        EXPECT_TRUE(value.truth()) << show(value);
}

TEST(TData, EqualityIsByKindAndValue)
{
    const std::vector<TData> distinct = {
        TData(),
        TData(0),
        TData(1),
        TData(0.5),
        TData(1.0),
        TData(""),
        TData("0"),
        TData("1"),
        TData("a"),
        TData("A"),
        TData(std::string("a\0", 2)),
        TData(notANumber),
        TData(infinity),
    };
    // Each pair is compared in both orders and each value with itself. The diagonal requires NaN
    // to equal NaN, unlike plain doubles, and "a" must differ from the two-byte "a\0".
    for (std::size_t i = 0; i < distinct.size(); ++i)
        for (std::size_t j = 0; j < distinct.size(); ++j)
            EXPECT_EQ(distinct[i] == distinct[j], i == j) << show(distinct[i]) << " vs " << show(distinct[j]);
    EXPECT_EQ(TData(0.0), TData(-0.0));
    EXPECT_NE(TData(1), TData(1.0));
}

TEST(TData, ANullCStringIsNothing)
{
    // The typed variable selects the const char* constructor; a null pointer gives the Null kind,
    // not an empty string.
    const char* none = nullptr;
    EXPECT_TRUE(TData(none).isNull());
}
