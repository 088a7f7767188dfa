/*
 * Translates single characters and whole texts between Windows-1251 and Unicode. upperHalf is the
 * source for bytes from 0x80 up, and cp1251Lookup inverts it into a table indexed by character.
 * Whole texts go through UTF-32, one character at a time, using the single-character functions.
 */
#include "runtime/Cp1251.h"

#include "runtime/Utf8.h"

#include <array>

namespace rt {

namespace {

// Bytes 0x80 to 0xFF; 0 marks the unassigned byte.
// clang-format off
constexpr std::array<char16_t, 128> upperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,};
// clang-format on

} // namespace

const std::array<std::int16_t, cp1251LookupSize>& cp1251Lookup()
{
    // Made on first use, on the heap: kept as a constant, the table would be
    // 17 KB of every program's image, nearly all of it -1, and the page
    // would load it as part of its script.
    static const auto* const table = [] {
        auto* bytes = new std::array<std::int16_t, cp1251LookupSize>;
        // new leaves the numbers unset, so -1 must fill the array before the known characters are
        // written.
        bytes->fill(-1);
        for (std::int16_t c = 0; c < 0x80; ++c)
            (*bytes)[static_cast<std::size_t>(c)] = c;
        // Entry 64 is 0x0410, so slot 0x0410 gets 0x80 + 64 = 0xC0. The zero entry is skipped
        // because it would overwrite slot 0, the NUL character, with 0x98. The array must reach
        // past 0x2122, the largest entry.
        for (std::size_t i = 0; i < upperHalf.size(); ++i)
            if (upperHalf[i] != 0)
                (*bytes)[upperHalf[i]] = static_cast<std::int16_t>(0x80 + i);
        return bytes;
    }();
    return *table;
}

std::string_view utf8OfCp1251Byte(unsigned char byte)
{
    // The strings are built once, on the first call, and are kept after it returns, so the views
    // handed out do not dangle.
    static const auto texts = [] {
        std::array<std::string, 256> table;
        for (int b = 0; b < 256; ++b) {
            const std::string one(1, static_cast<char>(b));
            // Byte 0x98 has no character; it stays a raw byte here, while utf8FromCp1251 would
            // write U+FFFD for it.
            table[static_cast<std::size_t>(b)] = b == 0x98 ? one : utf8FromCp1251(one);
        }
        return table;
    }();
    return texts[byte];
}

char32_t unicodeOfCp1251(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    const char16_t mapped = upperHalf[byte - 0x80];
    return mapped ? mapped : U'\uFFFD';
}

bool hasCp1251(char32_t character)
{
    return cp1251ByteOf(character) >= 0;
}

char cp1251OfUnicode(char32_t character)
{
    const int byte = cp1251ByteOf(character);
    // A '?' result may be a real question mark or a replacement; hasCp1251 tells them apart.
    return byte >= 0 ? static_cast<char>(byte) : '?';
}

std::string cp1251FromUtf8(std::string_view utf8)
{
    std::string out;
    for (char32_t c : decodeUtf8(utf8))
        out += cp1251OfUnicode(c);
    return out;
}

std::string utf8FromCp1251(std::string_view cp1251)
{
    std::u32string text;
    text.reserve(cp1251.size());
    for (char byte : cp1251)
        text.push_back(unicodeOfCp1251(static_cast<unsigned char>(byte)));
    return encodeUtf8(text);
}

} // namespace rt
