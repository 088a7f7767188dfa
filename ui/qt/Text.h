#pragma once

#include <QString>
#include <string>

namespace ui::qt {

// The program keeps Windows-1251 bytes; the toolkit shows Unicode.
QString fromCp1251(const std::string& bytes);
// Characters outside the code page become "?".
std::string toCp1251(const QString& text);
// The text with every character outside the code page replaced by "?".
QString withinCp1251(const QString& text);
// A text as a text document keeps it, its paragraph and line separators
// turned into "\n". Every other character stays as it is: the document's
// own plain text would also turn the no-break space into a space.
QString withLineBreaks(QString raw);

} // namespace ui::qt
