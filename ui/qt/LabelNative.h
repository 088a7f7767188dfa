/*
 * Keeps a label's widget behind a pointer that turns null when the widget is destroyed.
 */
#pragma once

#include "ui/Label.h"

#include <QLabel>
#include <QPointer>

namespace ui {

struct THILabel::Native {
    QPointer<QLabel> label;
};

} // namespace ui
