#pragma once

#include <QFont>
#include <QString>

namespace ui::qt {

// The font to show a text in: the font alone, with no fallback fonts merged
// in, when it draws every character of the text itself; otherwise the font
// as given. The glyphs are the same either way, but a font with fallbacks
// asks fontconfig for the whole list of them, one match per family, the
// first time it meets a character it lacks, such as a control character a
// field measures. Control characters count as drawn: controls show them as
// spaces or breaks. Only scripts the family itself declares are trusted to
// it; Qt would look for another family for any other script even unmerged.
QFont fontForText(const QFont& font, const QString& text);

} // namespace ui::qt
