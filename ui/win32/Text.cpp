/*
 * Reads window text and turns UTF-16 into UTF-8, sizing each buffer before filling it.
 */
#include "ui/win32/Text.h"

namespace ui::win32 {

std::wstring windowText(HWND window)
{
    // One unit more than the length, for the null that GetWindowTextW writes; the resize below
    // drops it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string toUtf8(std::wstring_view text)
{
    // WideCharToMultiByte treats a length of 0 as an error.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    std::string utf8(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

} // namespace ui::win32
