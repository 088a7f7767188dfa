/*
 * Wraps a plain pointer to the widget that controls are placed on, without owning it.
 */
#pragma once

#include "ui/Control.h"

#include <QWidget>

namespace ui {

class Surface {
public:
    explicit Surface(QWidget* widget) : widget_(widget) {}
    QWidget* widget() const { return widget_; }

private:
    QWidget* widget_;
};

} // namespace ui
