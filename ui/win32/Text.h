#pragma once

#include "ui/Text.h"
#include "ui/win32/Windows.h"

#include <string>
#include <string_view>

namespace ui::win32 {

// The W functions take UTF-16 as wchar_t, two bytes on Windows: the same
// units as char16_t.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring wide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

inline std::u16string utf16(std::wstring_view text)
{
    return std::u16string(text.begin(), text.end());
}

// A caption of the scheme's, UTF-8, for a W function.
inline std::wstring fromUtf8(std::string_view utf8)
{
    return wide(utf16FromUtf8(utf8));
}

// A command-line argument in UTF-8 (a lone surrogate becomes U+FFFD).
std::string toUtf8(std::wstring_view text);

// The whole text of a window, UTF-16.
std::wstring windowText(HWND window);

} // namespace ui::win32
