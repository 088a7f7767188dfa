#include "runtime/RealChars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

double fromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The doubles where a shortest text is hardest to find: powers of two,
// whose lower neighbour is nearer than the upper one, the ends of the
// range, and the doubles beside each of them.
std::vector<double> edgeDoubles()
{
    std::vector<double> values;
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, INFINITY)});
    }
    values.insert(values.end(),
                  {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                   std::numeric_limits<double>::denorm_min(), 1e23, 5e-324, 9007199254740993.0, 0.1, 0.3,
                   2.2250738585072009e-308, 1.7976931348623157e308});
    return values;
}

std::vector<double> randomDoubles(int count)
{
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    while (static_cast<int>(values.size()) < count)
        if (const double value = fromBits(random()); std::isfinite(value))
            values.push_back(value);
    return values;
}

} // namespace

TEST(ShortestRealText, ReadsBackAsTheSameDouble)
{
    for (const auto& values : {edgeDoubles(), randomDoubles(20000)})
        for (const double value : values) {
            const std::string text = rt::shortestRealText(value);
            double back = 0.0;
            ASSERT_TRUE(rt::readRealLiteral(text, back)) << text;
            EXPECT_EQ(back, value) << text;
        }
}

// Where the standard library writes doubles itself, its shortest text is
// the measure: as few digits, the nearer of two, the same notation.
#if defined(__cpp_lib_to_chars)
TEST(ShortestRealText, IsTheStandardLibrarysShortestText)
{
    for (const auto& values : {edgeDoubles(), randomDoubles(20000)})
        for (const double value : values) {
            char buffer[32];
            const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
            EXPECT_EQ(rt::shortestRealText(value), std::string(buffer, written.ptr))
                << std::string(buffer, written.ptr);
        }
}
#endif
