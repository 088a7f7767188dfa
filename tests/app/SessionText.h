#pragma once

#include "WindowModel.h"
#include "runtime/Cp1251.h"

#include <array>
#include <sstream>
#include <string>
#include <vector>

// How a session reads texts as code points and shows texts and codes in its
// reports.
namespace random_input {

inline const char* const fieldNames[EditorModel::fields] = {"Char", "Dec", "Hex", "Bin"};

// The characters of a UTF-16 text; a lone surrogate stands for itself.
inline std::vector<char32_t> codePoints(const std::u16string& text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            out.push_back(0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Every high surrogate followed by a low one, and no low one alone.
inline bool sound(const std::u16string& text)
{
    for (char32_t c : codePoints(text))
        if (c >= 0xD800 && c <= 0xDFFF)
            return false;
    return true;
}

// Readable text: control characters and everything beyond ASCII escaped.
inline std::string shown(const std::u16string& text)
{
    std::string out = "\"";
    for (char32_t c : codePoints(text)) {
        if (c >= 0x20 && c < 0x7F && c != U'"' && c != U'\\') {
            out += static_cast<char>(c);
        } else {
            std::ostringstream escape;
            escape << "\\u{" << std::hex << static_cast<unsigned>(c) << '}';
            out += escape.str();
        }
    }
    return out + '"';
}

inline std::string shown(const std::string& cp1251Text)
{
    std::u16string text;
    for (char c : cp1251Text)
        text += static_cast<char16_t>(rt::unicodeOfCp1251(static_cast<unsigned char>(c)));
    return shown(text);
}

inline std::string shown(const std::array<int, 16>& cells)
{
    std::ostringstream out;
    out << std::hex;
    for (int code : cells)
        out << code << ' ';
    return out.str();
}

} // namespace random_input
