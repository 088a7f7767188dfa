#pragma once

#include "ui/Control.h"

#include <QColor>
#include <QFont>
#include <QWidget>

namespace ui::qt {

QFont fontOf(const Font& font);
QColor colourOf(Colour colour);
void place(QWidget* widget, const Rect& rect);
// Fills the widget's background with the colour.
void paintBackground(QWidget* widget, Colour colour);

} // namespace ui::qt
