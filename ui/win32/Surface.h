#pragma once

#include "ui/Control.h"
#include "ui/win32/Drawings.h"
#include "ui/win32/Windows.h"

#include <memory>

namespace ui {

// Where controls are created: the client area of a window (the main window),
// or an area of another surface (a panel), which has no window of its own.
// What is made on an area is made on its host's window, moved by the area's
// corner, and drawn by the host's Drawings. A window reaches its Surface
// through win32::surfaceOf().
class Surface {
public:
    explicit Surface(HWND window);
    Surface(Surface& host, const Rect& area);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HWND window() const { return window_; }
    // A rectangle given on this surface, in its window's client coordinates.
    RECT place(const Rect& rect) const
    {
        return {origin_.x + rect.left, origin_.y + rect.top, origin_.x + rect.left + rect.width,
                origin_.y + rect.top + rect.height};
    }
    win32::Drawings& drawings() const { return drawings_; }

private:
    HWND window_;
    POINT origin_{0, 0};
    std::unique_ptr<win32::Drawings> ownDrawings_; // a window's own; an area has none
    win32::Drawings& drawings_;
};

namespace win32 {
// The Surface of a window made as one, or null.
Surface* surfaceOf(HWND window);
} // namespace win32

} // namespace ui
