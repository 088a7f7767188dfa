#pragma once

#include "ui/MainForm.h"
#include "ui/qt/Surface.h"

#include <QPointer>
#include <QWidget>

namespace ui {

struct THIMainForm::Native {
    QPointer<QWidget> window;
    QWidget* client = nullptr; // the client area, at the window's top left
    std::unique_ptr<Surface> surface;
    int handle = 0;
    bool shown = false;

    // Fixes the window to the client area plus what stands below it.
    void fitTo(int extraHeight);
    void centre();
};

} // namespace ui
