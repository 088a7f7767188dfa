#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The length of the well-formed UTF-8 sequence at p (1 to 4) and its code
// point, or 0 when the bytes there are not one (overlong forms, surrogates
// and code points above U+10FFFF included).
inline std::size_t decodeUtf8At(const unsigned char* p, const unsigned char* end, char32_t& point)
{
    const unsigned char lead = *p;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    std::size_t length;
    char32_t minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - p) < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (p[i] & 0x3F);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

// Splits UTF-8 into code points; a malformed byte yields U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);
// Writes well-formed UTF-8: a surrogate or a value past U+10FFFF becomes U+FFFD.
std::string encodeUtf8(std::u32string_view text);

} // namespace rt
