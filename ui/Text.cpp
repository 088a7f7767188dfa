#include "ui/Text.h"

#include "runtime/Cp1251.h"
#include "runtime/Utf8.h"

namespace ui {

namespace {

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Calls each(character) for every character; a pair of surrogates is one
// character beyond the first plane, a lone surrogate one of its own.
template <class Each>
void forEachCharacter(std::u16string_view text, Each each)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            each(0x10000 + ((static_cast<char32_t>(text[i]) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            each(static_cast<char32_t>(text[i]));
        }
    }
}

} // namespace

std::u16string utf16FromCp1251(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    // Every character of the code page is in the first plane.
    for (char byte : bytes)
        text += static_cast<char16_t>(rt::unicodeOfCp1251(static_cast<unsigned char>(byte)));
    return text;
}

std::string cp1251FromUtf16(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    forEachCharacter(text, [&](char32_t c) { bytes += rt::cp1251OfUnicode(c); });
    return bytes;
}

std::u16string withinCp1251(std::u16string_view text)
{
    return utf16FromCp1251(cp1251FromUtf16(text));
}

std::u16string newLineBreaks(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r')
            out += text[i];
        else if (i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        else
            out += u'\n';
    }
    return out;
}

bool allWithinCp1251(std::u16string_view text)
{
    // A surrogate is never in the code page, so a character beyond the first
    // plane fails too.
    for (char16_t unit : text)
        if (!rt::hasCp1251(unit))
            return false;
    return true;
}

std::u16string utf16FromUtf8(std::string_view utf8)
{
    std::u16string text;
    text.reserve(utf8.size());
    for (char32_t c : rt::decodeUtf8(utf8)) {
        if (c >= 0x10000) {
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(c);
        }
    }
    return text;
}

} // namespace ui
