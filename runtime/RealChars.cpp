#include "runtime/RealChars.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cerrno>

namespace rt {

// Standard libraries without floating-point <charconv> (emscripten's libc++)
// take the C library's way to the same answers.
#if defined(__cpp_lib_to_chars)

bool readRealLiteral(const std::string& literal, double& value)
{
    return std::from_chars(literal.data(), literal.data() + literal.size(), value).ec != std::errc::result_out_of_range;
}

std::string shortestRealText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

#else

bool readRealLiteral(const std::string& literal, double& value)
{
    errno = 0;
    value = std::strtod(literal.c_str(), nullptr);
    // A result in the subnormal range is in range, as <charconv> has it.
    return errno != ERANGE || (value != 0.0 && !std::isinf(value));
}

namespace {

// The significant digits of the shortest round trip and the decimal
// exponent of the first of them.
struct ShortestDigits {
    std::string digits;
    int exponent = 0;
};

ShortestDigits shortestDigits(double magnitude)
{
    char buffer[40];
    for (int precision = 0;; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, magnitude);
        if (precision == 16 || std::strtod(buffer, nullptr) == magnitude)
            break;
    }
    ShortestDigits shortest;
    const char* c = buffer;
    for (; *c != 'e'; ++c)
        if (*c != '.')
            shortest.digits += *c;
    shortest.exponent = std::atoi(c + 1);
    while (shortest.digits.size() > 1 && shortest.digits.back() == '0')
        shortest.digits.pop_back();
    return shortest;
}

std::string scientific(const ShortestDigits& shortest)
{
    std::string text = shortest.digits.substr(0, 1);
    if (shortest.digits.size() > 1)
        text += "." + shortest.digits.substr(1);
    char exponent[8];
    std::snprintf(exponent, sizeof exponent, "e%+03d", shortest.exponent);
    return text + exponent;
}

std::string fixed(const ShortestDigits& shortest)
{
    const int count = static_cast<int>(shortest.digits.size());
    if (shortest.exponent < 0)
        return "0." + std::string(-shortest.exponent - 1, '0') + shortest.digits;
    if (shortest.exponent >= count - 1)
        return shortest.digits + std::string(shortest.exponent - count + 1, '0');
    return shortest.digits.substr(0, shortest.exponent + 1) + "." + shortest.digits.substr(shortest.exponent + 1);
}

} // namespace

std::string shortestRealText(double value)
{
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return sign + "nan";
    if (std::isinf(value))
        return sign + "inf";
    if (value == 0.0)
        return sign + "0";
    const ShortestDigits shortest = shortestDigits(std::fabs(value));
    std::string inFixed = fixed(shortest);
    std::string inScientific = scientific(shortest);
    return sign + (inFixed.size() <= inScientific.size() ? inFixed : inScientific);
}

#endif

} // namespace rt
