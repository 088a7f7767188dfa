#pragma once

#include "ui/ScrollBar.h"

#include <QPointer>
#include <QScrollBar>

namespace ui {

struct THIScrollBar::Native {
    QPointer<QScrollBar> bar;
};

} // namespace ui
