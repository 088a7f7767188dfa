#pragma once

#include "WindowModel.h"
#include "runtime/Cp1251.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <array>
#include <sstream>
#include <string>

// How a session shows texts and codes in its reports, and how it reads a memo.
namespace random_input {

inline const char* const fieldNames[EditorModel::fields] = {"Char", "Dec", "Hex", "Bin"};

// Readable text: control characters and everything beyond ASCII escaped.
inline std::string shown(const QString& text)
{
    std::string out = "\"";
    for (char32_t c : text.toUcs4()) {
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
    QString text;
    for (char c : cp1251Text)
        text += QChar(static_cast<char16_t>(rt::unicodeOfCp1251(static_cast<unsigned char>(c))));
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

inline bool sound(const QString& text)
{
    return QStringView(text).isValidUtf16();
}

// What a memo holds, read block by block off its document rather than through
// the memo's own reading: the toolkit's line separator inside a block is a
// line break, and every other character, the no-break space included, is
// kept as it stands.
inline QString heldText(const QPlainTextEdit* edit)
{
    QStringList lines;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines.join(QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
}

} // namespace random_input
