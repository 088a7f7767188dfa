#pragma once

#include "ui/Control.h"
#include "ui/win32/Drawings.h"
#include "ui/win32/Windows.h"

namespace ui {

// A window that controls are created on: the main window or a panel. It
// draws its pictures and captions itself (see Drawings); the window reaches its
// Surface through surfaceOf().
class Surface {
public:
    explicit Surface(HWND window);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HWND window() const { return window_; }
    win32::Drawings& drawings() { return drawings_; }

private:
    HWND window_;
    win32::Drawings drawings_;
};

namespace win32 {
// The Surface of a window made as one, or null.
Surface* surfaceOf(HWND window);
} // namespace win32

} // namespace ui
