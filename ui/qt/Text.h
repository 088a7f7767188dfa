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

} // namespace ui::qt
