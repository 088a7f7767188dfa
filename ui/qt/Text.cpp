/*
 * Converts between the program's Windows-1251 bytes and Qt's strings, one character at a time.
 */
#include "ui/qt/Text.h"

#include "runtime/Cp1251.h"

#include <QList>

namespace ui::qt {

QString fromCp1251(const std::string& bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // Plain char may be signed: without the cast to unsigned char, byte 0xC0 would arrive as -64.
    for (char byte : bytes)
        text += QChar(static_cast<char16_t>(rt::unicodeOfCp1251(static_cast<unsigned char>(byte))));
    return text;
}

std::string toCp1251(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // By whole code points, so that a character stored as a surrogate pair becomes one "?" and not
    // two.
    for (char32_t c : text.toUcs4())
        bytes += rt::cp1251OfUnicode(c);
    return bytes;
}

QString withinCp1251(const QString& text)
{
    return fromCp1251(toCp1251(text));
}

QString withLineBreaks(QString raw)
{
    for (QChar& c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return raw;
}

} // namespace ui::qt
