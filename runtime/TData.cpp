/*
 * Converts the variant inside a TData to an integer, a real, text or a truth value, and compares
 * two of them. Each conversion switches on the kind: strings go through the decimal readers here,
 * and a real on its way to an integer goes through roundHalfEven. The readers have no error
 * result, so text without digits simply reads as 0.
 */
#include "runtime/TData.h"

#include "runtime/CodeText.h"
#include "runtime/RealChars.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

namespace {

bool isDigit(char c)
{
    return digitValue(c, 10) >= 0;
}

std::int32_t readDecimalInt(const std::string& text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Unsigned arithmetic makes overflow wrap modulo 2^32 instead of being undefined: "4294967295"
    // ends as -1, and "-2147483648" comes out exact.
    std::uint32_t value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    if (negative)
        value = 0u - value;
    return static_cast<std::int32_t>(value);
}

// Reads an optional sign and decimal digits at text[i...]; stops at the first
// other character. Held at a size no text's count of digits can outweigh.
long long readExponent(const std::string& text, std::size_t i)
{
    constexpr long long limit = 1'000'000'000'000'000;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    // Clamping after each digit keeps the next step in range: 10^15 times 10 plus 9 still fits a
    // long long.
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = std::min(value * 10 + (text[i] - '0'), limit);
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
    std::string whole;
    std::string fraction;
    bool seenPoint = false;
    long long exponent = 0;
    // A character no branch handles is passed over, so "1 234" reads as 1234 and "1-2" as 12.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            (seenPoint ? fraction : whole) += c;
        } else if (c == '.') {
            if (seenPoint)
                break;
            seenPoint = true;
        } else if (c == 'e' || c == 'E') {
            exponent = readExponent(text, i + 1);
            break;
        }
    }
    // For all zeros the search gives npos, and the erase then empties the string. Leading zeros
    // must go, as the size of whole is used below as a power of ten.
    whole.erase(0, whole.find_first_not_of('0'));
    const std::size_t firstInFraction = fraction.find_first_not_of('0');
    // Returning here keeps the sign of "-0" and guarantees a significant digit for the code below,
    // so "0e999" is 0 and not infinity.
    if (whole.empty() && firstInFraction == std::string::npos)
        return negative ? -0.0 : 0.0;

    // The C++ reader rounds correctly, but on overflow or underflow it only
    // says so: the decimal exponent of the first significant digit (far from
    // 0 in either case) tells which.
    const std::string literal = "0" + whole + "." + fraction + "e" + std::to_string(exponent);
    double value = 0.0;
    if (!readRealLiteral(literal, value)) {
        // "123" gives 2 and "0.005" gives -3; with "0.005e400" the sum is 397, so the failure was
        // an overflow.
        const long long leadingPower =
            whole.empty() ? -1 - static_cast<long long>(firstInFraction) : static_cast<long long>(whole.size()) - 1;
        value = leadingPower + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

} // namespace

std::int64_t roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exact as a double but one too large for the result, hence >= at the top; -2^63
    // itself fits, hence < at the bottom.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -limit)
        return std::numeric_limits<std::int64_t>::min();
    // Flooring makes one rule serve both signs: 2.5 has the even floor 2 and stays there, while
    // -2.5 has the odd floor -3 and moves up to -2.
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
        // The unsigned steps cut off the low 32 bits: 4294967297.0 gives 1, and positive infinity,
        // saturated to 2^63 - 1, gives -1.
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(roundHalfEven(std::get<double>(value_)))));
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
    case Kind::Real:
        return shortestRealText(std::get<double>(value_));
    case Kind::Str:
        return std::get<std::string>(value_);
    }
    return {};
}

bool operator==(const TData& a, const TData& b)
{
    if (a.kind() == TData::Kind::Real && b.kind() == TData::Kind::Real) {
        const double x = std::get<double>(a.value_);
        const double y = std::get<double>(b.value_);
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    // Variants of different kinds compare unequal before their values are looked at, so the
    // integer 1 is not the real 1.0.
    return a.value_ == b.value_;
}

bool TData::truth() const
{
    // A real 0.0, an empty string and null therefore all count as true.
    return !(kind() == Kind::Int && std::get<std::int32_t>(value_) == 0);
}

} // namespace rt
