#include "runtime/TData.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace rt {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::int32_t readDecimalInt(const std::string& text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint32_t value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    if (negative)
        value = 0u - value;
    return static_cast<std::int32_t>(value);
}

// Reads an optional sign and decimal digits at text[i...]; stops at the first
// other character.
int readExponent(const std::string& text, std::size_t i)
{
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    int value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = std::min(value * 10 + (text[i] - '0'), 100000);
    return negative ? -value : value;
}

double readDecimalReal(const std::string& text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    // The digits are collected into a plain literal and handed to the C++
    // reader, which rounds correctly.
    std::string literal = "0";
    bool seenPoint = false;
    int exponent = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            literal += c;
        } else if (c == '.') {
            if (seenPoint)
                break;
            seenPoint = true;
            literal += '.';
        } else if (c == 'e' || c == 'E') {
            exponent = readExponent(text, i + 1);
            break;
        }
    }
    literal += 'e' + std::to_string(exponent);
    double value = 0.0;
    std::from_chars(literal.data(), literal.data() + literal.size(), value);
    // from_chars leaves value alone on overflow: say so explicitly.
    if (value == 0.0 && exponent > 0 && literal.find_first_of("123456789") != std::string::npos)
        value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

} // namespace

std::int64_t roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -limit)
        return std::numeric_limits<std::int64_t>::min();
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole >= limit)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(whole);
}

std::int32_t TData::toInt() const
{
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Int:
        return std::get<std::int32_t>(value_);
    case Kind::Real:
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(
            static_cast<std::uint64_t>(roundHalfEven(std::get<double>(value_)))));
    case Kind::Str:
        return readDecimalInt(std::get<std::string>(value_));
    }
    return 0;
}

double TData::toReal() const
{
    switch (kind()) {
    case Kind::Null:
        return 0.0;
    case Kind::Int:
        return std::get<std::int32_t>(value_);
    case Kind::Real:
        return std::get<double>(value_);
    case Kind::Str:
        return readDecimalReal(std::get<std::string>(value_));
    }
    return 0.0;
}

std::string TData::toStr() const
{
    switch (kind()) {
    case Kind::Null:
        return {};
    case Kind::Int:
        return std::to_string(std::get<std::int32_t>(value_));
    case Kind::Real: {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value_));
        return std::string(buffer, result.ptr);
    }
    case Kind::Str:
        return std::get<std::string>(value_);
    }
    return {};
}

bool TData::truth() const
{
    return !(kind() == Kind::Int && std::get<std::int32_t>(value_) == 0);
}

} // namespace rt
