#pragma once

#include <string>
#include <string_view>

// Where the controls' text meets the program's. Both toolkits keep text as
// UTF-16 (QString, and the wide strings of the W functions); the program
// keeps Windows-1251 bytes, and the settings of a scheme are UTF-8.
namespace ui {

std::u16string utf16FromCp1251(std::string_view bytes);
// One byte per character; a character outside the code page, a pair of
// UTF-16 units included, becomes one "?", and so does a lone surrogate.
std::string cp1251FromUtf16(std::u16string_view text);
// The text with every character outside the code page replaced by "?".
std::u16string withinCp1251(std::u16string_view text);
bool allWithinCp1251(std::u16string_view text);
// A multi-line text's line breaks as a memo keeps them: a CR LF, or a lone
// CR, becomes one "\n".
std::u16string newLineBreaks(std::u16string_view text);
// A malformed byte becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view utf8);

} // namespace ui
