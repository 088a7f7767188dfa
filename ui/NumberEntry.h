#pragma once

#include "runtime/CodeText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// How an edit field in number mode reads the text the user left in it.
//   Accepted:   "$" and hexadecimal digits, "0x" and hexadecimal digits, "+"
//               or "-" and decimal digits, or decimal digits alone; ASCII
//               letters in either case; at least one digit, nothing else.
//               The value wraps at 32 bits.
//   Unfinished: does not parse, but would with a "0" appended: "", "+",
//               "-", "$", "0x".
//   Rejected:   anything else.
struct NumberEntry {
    enum class Kind { Accepted, Unfinished, Rejected };
    Kind kind = Kind::Rejected;
    std::int32_t value = 0;

    friend bool operator==(const NumberEntry&, const NumberEntry&) = default;
};

namespace number_entry_detail {

inline char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Every character a digit of the base, and at least one.
inline bool readDigits(std::string_view digits, unsigned base, std::uint32_t& value)
{
    if (digits.empty())
        return false;
    value = 0;
    for (char c : digits) {
        const int digit = rt::digitValue(c, base);
        if (digit < 0)
            return false;
        value = value * base + static_cast<unsigned>(digit);
    }
    return true;
}

inline bool parse(std::string_view text, std::uint32_t& value)
{
    if (text.starts_with('$'))
        return readDigits(text.substr(1), 16, value);
    if (text.starts_with('+') || text.starts_with('-')) {
        if (!readDigits(text.substr(1), 10, value))
            return false;
        if (text[0] == '-')
            value = 0u - value;
        return true;
    }
    if (text.size() >= 2 && text[0] == '0' && lowered(text[1]) == 'x')
        return readDigits(text.substr(2), 16, value);
    return readDigits(text, 10, value);
}

} // namespace number_entry_detail

inline NumberEntry readNumberEntry(std::string_view text)
{
    std::uint32_t value = 0;
    if (number_entry_detail::parse(text, value))
        return {NumberEntry::Kind::Accepted, static_cast<std::int32_t>(value)};
    std::string completed(text);
    completed += '0';
    if (number_entry_detail::parse(completed, value))
        return {NumberEntry::Kind::Unfinished, 0};
    return {NumberEntry::Kind::Rejected, 0};
}

} // namespace ui
