/*
 * Turns UTF-8 into code points and back, putting U+FFFD in place of whatever is malformed.
 */
#include "runtime/Utf8.h"

namespace rt {

std::u32string decodeUtf8(std::string_view utf8)
{
    std::u32string out;
    // A code point takes at least one byte, so the byte count is room enough.
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        char32_t point = 0;
        // A length of 0 marks a malformed place; stepping a single byte there keeps the loop
        // moving and finds the next good sequence. A cut-off E2 82 thus yields two U+FFFD.
        const std::size_t length = decodeUtf8At(p, end, point);
        out.push_back(length ? point : U'\uFFFD');
        p += length ? length : 1;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // No UTF-8 text may hold a surrogate or a code point past U+10FFFF.
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = U'\uFFFD';
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+0416 gives D0 96: the top five bits go into the lead byte, the low six into the
            // next.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace rt
