#pragma once

#include "ui/MainForm.h"
#include "ui/win32/Surface.h"

namespace ui {

struct THIMainForm::Native {
    HWND window = nullptr;
    std::unique_ptr<Surface> surface; // the window's own client area
    HWND statusBar = nullptr;         // kept along the bottom edge on every resize
    bool shown = false;

    void centre() const;
};

} // namespace ui
