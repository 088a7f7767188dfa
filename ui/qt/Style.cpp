#include "ui/qt/Style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

#include <map>

namespace ui::qt {

namespace {

// The first of the families that the font database holds under that very
// name (not an alias), or empty; each list is looked up once.
QString firstInstalled(const QStringList& families)
{
    static std::map<QStringList, QString> found;
    const auto known = found.find(families);
    if (known != found.end())
        return known->second;
    const QStringList installed = QFontDatabase::families();
    QString first;
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive)) {
            first = family;
            break;
        }
    return found.emplace(families, first).first->second;
}

} // namespace

QStringList familiesOf(const Font& font)
{
    // The design fonts are Windows ones; the free twins stand in where
    // fontconfig has no alias of its own.
    QStringList families{QString::fromStdString(font.family)};
    if (font.fixedPitch())
        families << "Liberation Mono"
                 << "DejaVu Sans Mono";
    families << "Liberation Sans"
             << "DejaVu Sans";
    return families;
}

QFont fontOf(const Font& font)
{
    QFont result;
    // Named by the first family of its list that is installed, a font is
    // found at once and looks up fallbacks only for a character it lacks.
    // Given the whole list, Qt would ask fontconfig for the fallbacks of each
    // font and script as it is first used, which made much of the start-up.
    const QString installed = firstInstalled(familiesOf(font));
    if (installed.isEmpty())
        result.setFamilies(familiesOf(font));
    else
        result.setFamily(installed);
    result.setPointSize(font.points);
    result.setBold(font.bold);
    if (font.fixedPitch())
        result.setStyleHint(QFont::Monospace);
    return result;
}

QColor colourOf(Colour colour)
{
    const QPalette palette = QApplication::palette();
    switch (colour) {
    case Colour::ButtonFace:
        return palette.color(QPalette::Button);
    case Colour::Window:
        return palette.color(QPalette::Base);
    case Colour::ButtonHighlight:
        return palette.color(QPalette::Light);
    case Colour::Black:
        return Qt::black;
    }
    return Qt::black;
}

Qt::Alignment horizontalAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return Qt::AlignLeft;
    case Alignment::Centre:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void place(QWidget* widget, const Rect& rect)
{
    widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

void paintBackground(QWidget* widget, Colour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colourOf(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace ui::qt
