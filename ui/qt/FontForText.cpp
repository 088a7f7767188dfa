/*
 * Walks the text by code point and gives the unmerged font only if no character fails a test; the
 * first failure returns the font as given.
 */
#include "ui/qt/FontForText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

namespace ui::qt {

QFont fontForText(const QFont& font, const QString& text)
{
    QFont alone = font;
    alone.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    QRawFont drawn;
    QList<QFontDatabase::WritingSystem> declared;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20)
            continue;
        // Loaded at the first character that is not a control, so an empty text gets the unmerged
        // font without loading any.
        if (!drawn.isValid()) {
            drawn = QRawFont::fromFont(alone);
            declared = QFontDatabase::writingSystems(QFontInfo(alone).family());
        }
        if (!drawn.supportsCharacter(c))
            return font;
        switch (QChar::script(c)) {
        // Digits, spaces and punctuation belong to no one script, so having the glyph is enough.
        case QChar::Script_Common:
        case QChar::Script_Inherited:
            break;
        case QChar::Script_Latin:
            if (!declared.contains(QFontDatabase::Latin))
                return font;
            break;
        case QChar::Script_Cyrillic:
            if (!declared.contains(QFontDatabase::Cyrillic))
                return font;
            break;
        default:
            return font;
        }
    }
    return alone;
}

} // namespace ui::qt
