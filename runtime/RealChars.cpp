#include "runtime/RealChars.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cerrno>

namespace rt {

// Standard libraries without floating-point <charconv> (emscripten's libc++)
// read by the C library's way to the same answers.
#if defined(__cpp_lib_to_chars)

bool readRealLiteral(const std::string& literal, double& value)
{
    return std::from_chars(literal.data(), literal.data() + literal.size(), value).ec != std::errc::result_out_of_range;
}

#else

bool readRealLiteral(const std::string& literal, double& value)
{
    errno = 0;
    value = std::strtod(literal.c_str(), nullptr);
    // A result in the subnormal range is in range, as <charconv> has it.
    return errno != ERANGE || (value != 0.0 && !std::isinf(value));
}

#endif

namespace {

// The significant digits of a decimal and the decimal exponent of the first
// of them: 1.25e-3 is {"125", -3}.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

double valueOf(const Decimal& decimal)
{
    double value = 0.0;
    readRealLiteral("0." + decimal.digits + "e" + std::to_string(decimal.exponent + 1), value);
    return value;
}

// The nearest decimal of `count` significant digits, correctly rounded by
// printf.
Decimal nearestDecimal(double magnitude, int count)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
    Decimal decimal;
    const char* c = buffer;
    for (; *c != 'e'; ++c)
        if (*c != '.')
            decimal.digits += *c;
    decimal.exponent = std::atoi(c + 1);
    return decimal;
}

// The decimal of as many digits one unit of the last digit away, up or
// down: 999e0 up is 100e1, 100e1 down is 999e0.
Decimal stepped(Decimal decimal, bool up)
{
    std::string& digits = decimal.digits;
    std::size_t i = digits.size();
    if (up) {
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.front() = '1';
            ++decimal.exponent;
        } else {
            ++digits[i - 1];
        }
    } else {
        while (i > 0 && digits[i - 1] == '0')
            digits[--i] = '9';
        --digits[i - 1];
        if (digits.front() == '0') {
            digits.erase(0, 1);
            digits += '9';
            --decimal.exponent;
        }
    }
    return decimal;
}

// The fewest significant digits that read back as the magnitude; of two
// such decimals, the nearer. The nearest decimal of a length is the one
// to try first; where the doubles below a power of two lie twice as close
// as above it, the one on the far side may read back when it does not.
Decimal shortestDecimal(double magnitude)
{
    for (int count = 1;; ++count) {
        Decimal nearest = nearestDecimal(magnitude, count);
        const double back = valueOf(nearest);
        if (back == magnitude || count == 17)
            return nearest;
        if (Decimal other = stepped(nearest, back < magnitude); valueOf(other) == magnitude)
            return other;
    }
}

Decimal withoutTrailingZeros(Decimal decimal)
{
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

std::string scientific(const Decimal& shortest)
{
    std::string text = shortest.digits.substr(0, 1);
    if (shortest.digits.size() > 1)
        text += "." + shortest.digits.substr(1);
    char exponent[8];
    std::snprintf(exponent, sizeof exponent, "e%+03d", shortest.exponent);
    return text + exponent;
}

// A whole number is written with all its digits, as exact as printf has
// them (2^60 is 1152921504606846976, not 1152921504606847000): as long
// either way.
std::string fixed(const Decimal& shortest, double magnitude)
{
    const int count = static_cast<int>(shortest.digits.size());
    if (shortest.exponent < 0)
        return "0." + std::string(-shortest.exponent - 1, '0') + shortest.digits;
    if (shortest.exponent >= count - 1) {
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", magnitude);
        return whole;
    }
    return shortest.digits.substr(0, shortest.exponent + 1) + "." + shortest.digits.substr(shortest.exponent + 1);
}

} // namespace

// Written by printf and checked by the reader rather than by
// std::to_chars, whose tables would make the Windows program about 170 KB
// larger; printf rounds correctly with every library built here.
std::string shortestRealText(double value)
{
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return sign + "nan";
    if (std::isinf(value))
        return sign + "inf";
    if (value == 0.0)
        return sign + "0";
    const double magnitude = std::fabs(value);
    const Decimal shortest = withoutTrailingZeros(shortestDecimal(magnitude));
    std::string inFixed = fixed(shortest, magnitude);
    std::string inScientific = scientific(shortest);
    return sign + (inFixed.size() <= inScientific.size() ? inFixed : inScientific);
}

} // namespace rt
