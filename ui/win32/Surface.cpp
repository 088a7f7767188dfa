/*
 * Links a window to its Surface through a window property, so that code holding only the handle
 * can find the object. Areas share the host's window and Drawings and set no property.
 */
#include "ui/win32/Surface.h"

namespace ui {

namespace {

constexpr const wchar_t* surfaceProperty = L"Brindlemax.Surface";

} // namespace

Surface::Surface(HWND window)
    : window_(window), ownDrawings_(std::make_unique<win32::Drawings>(window)), drawings_(*ownDrawings_)
{
    SetPropW(window, surfaceProperty, this);
}

// Offsets add up when areas are nested: one at (5, 5) on one at (10, 20) starts at (15, 25) in the
// window.
Surface::Surface(Surface& host, const Rect& area)
    : window_(host.window_), origin_{host.origin_.x + area.left, host.origin_.y + area.top},
      drawings_(host.drawings_)
{
}

Surface::~Surface()
{
    // An area must leave its host's property in place, and the window may already be gone.
    if (ownDrawings_ && IsWindow(window_))
        RemovePropW(window_, surfaceProperty);
}

Surface* win32::surfaceOf(HWND window)
{
    return static_cast<Surface*>(GetPropW(window, surfaceProperty));
}

} // namespace ui
