#include "ui/qt/Style.h"

#include <QApplication>
#include <QPalette>

namespace ui::qt {

QFont fontOf(const Font& font)
{
    QFont result;
    // The design fonts are Windows ones; the free twins stand in where
    // fontconfig has no alias of its own.
    QStringList families{QString::fromStdString(font.family)};
    if (font.fixedPitch())
        families << "Liberation Mono" << "DejaVu Sans Mono";
    families << "Liberation Sans" << "DejaVu Sans";
    result.setFamilies(families);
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
