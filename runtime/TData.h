#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace rt {

// The value that travels along every link and answers every data read:
// nothing, a signed 32-bit integer, a 64-bit real or a single-byte string
// (Windows-1251 bytes). The conversions are the runtime's own, not the C++
// library's: see each one.
class TData {
public:
    enum class Kind { Null, Int, Real, Str };

    TData() = default;
    TData(std::int32_t value) : value_(value) {}
    TData(double value) : value_(value) {}
    TData(std::string value) : value_(std::move(value)) {}
    // A null pointer is nothing, not a string.
    TData(const char* value)
    {
        if (value)
            value_ = std::string(value);
    }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // An integer stays; a real rounds to nearest with halves to even (beyond
    // the 32-bit range it keeps the low 32 bits of the rounded 64-bit value);
    // a string reads an optional single sign and the decimal digits up to the
    // first other character, wrapping at 32 bits; nothing gives 0.
    std::int32_t toInt() const;

    // A number stays; a string reads an optional leading "-", digits and at
    // most one ".", skipping every other character; "E"/"e" with a decimal
    // exponent, or a second ".", ends the number; nothing gives 0. A number
    // too large for a double reads as infinity, one too small as 0.
    double toReal() const;

    // An integer in decimal; nothing gives "". A real is written in the
    // shortest form that reads back the same (no element relies on it).
    std::string toStr() const;

    // False only for the integer 0.
    bool truth() const;

    // Same kind and same value; a NaN equals a NaN, so every value equals
    // itself (a change monitor must see a kept NaN as unchanged).
    friend bool operator==(const TData& a, const TData& b);

private:
    std::variant<std::monostate, std::int32_t, double, std::string> value_;
};

// Rounds to the nearest integer, halves to even, saturating at the ends of
// the 64-bit range; NaN gives 0.
std::int64_t roundHalfEven(double value);

} // namespace rt
