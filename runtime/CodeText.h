#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Digits and the code text "$XX," of a segment code: the one place that
// reads and writes them.
namespace rt {

// The value of c as a digit of the base (2 to 16, either letter case), or -1.
constexpr int digitValue(char c, unsigned base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

inline constexpr char upperHexDigits[] = "0123456789ABCDEF";

// "$" + two upper-case hexadecimal digits + ",".
inline void writeCodeText(std::uint8_t code, char out[4])
{
    out[0] = '$';
    out[1] = upperHexDigits[code >> 4];
    out[2] = upperHexDigits[code & 0xF];
    out[3] = ',';
}

inline std::string codeText(std::uint8_t code)
{
    char text[4];
    writeCodeText(code, text);
    return {text, 4};
}

// The code of a code text: exactly "$", two hexadecimal digits of either
// case, ",".
inline std::optional<std::uint8_t> readCodeText(std::string_view text)
{
    if (text.size() != 4 || text[0] != '$' || text[3] != ',')
        return std::nullopt;
    const int high = digitValue(text[1], 16);
    const int low = digitValue(text[2], 16);
    if (high < 0 || low < 0)
        return std::nullopt;
    return static_cast<std::uint8_t>(high * 16 + low);
}

} // namespace rt
