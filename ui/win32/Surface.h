#pragma once

#include "ui/Control.h"
#include "ui/win32/Windows.h"

namespace ui {

// A window that controls are created on: the main window or a panel.
class Surface {
public:
    explicit Surface(HWND window) : window_(window) {}
    HWND window() const { return window_; }

private:
    HWND window_;
};

} // namespace ui
