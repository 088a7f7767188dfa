#pragma once

#include "ui/Panel.h"
#include "ui/qt/Surface.h"

#include <QPointer>
#include <QWidget>

namespace ui {

struct THIPanel::Native {
    // Guarded: the window the panel stands on may already have taken it.
    QPointer<QWidget> panel;
    Surface surface;
};

} // namespace ui
