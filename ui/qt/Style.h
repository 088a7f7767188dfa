#pragma once

#include "ui/Alignment.h"
#include "ui/Control.h"

#include <QColor>
#include <QFont>
#include <QWidget>

namespace ui::qt {

// The families a design font is looked for by, in order.
QStringList familiesOf(const Font& font);
QFont fontOf(const Font& font);
QColor colourOf(Colour colour);
// Across the width only; the caller adds the vertical alignment.
Qt::Alignment horizontalAlignment(Alignment alignment);
void place(QWidget* widget, const Rect& rect);
// Fills the widget's background with the colour.
void paintBackground(QWidget* widget, Colour colour);

} // namespace ui::qt
