#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The single-byte code page every text of the program is kept in. The
// toolkit and the command line speak Unicode; these are the only crossings.

// The Unicode character of a Windows-1251 byte; the one unassigned byte
// (0x98) maps to U+FFFD.
char32_t unicodeOfCp1251(unsigned char byte);

// Every character up to the highest one the code page holds (U+2122)
// mapped to its byte, -1 where it has none: the one Unicode-to-Windows-1251
// lookup, indexed directly on fast paths.
inline constexpr char32_t cp1251LookupSize = 0x2123;
const std::array<std::int16_t, cp1251LookupSize>& cp1251Lookup();

// The byte of a character, or -1 when the code page has none.
inline int cp1251ByteOf(char32_t character)
{
    return character < cp1251LookupSize ? cp1251Lookup()[character] : -1;
}

// Each byte as UTF-8, except the unassigned 0x98, which stays itself (as a
// malformed byte does where text is copied through).
std::string_view utf8OfCp1251Byte(unsigned char byte);

// The Windows-1251 byte of a Unicode character, or '?' when the code page
// has none.
char cp1251OfUnicode(char32_t character);
bool hasCp1251(char32_t character);

// UTF-8 crossings, for command-line use. Malformed UTF-8 bytes each count as
// one character outside the code page.
std::string cp1251FromUtf8(std::string_view utf8);
std::string utf8FromCp1251(std::string_view cp1251);

} // namespace rt
