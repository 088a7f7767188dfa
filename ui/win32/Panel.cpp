#include "ui/Panel.h"

#include "ui/win32/PanelNative.h"
#include "ui/win32/Style.h"

namespace ui {

THIPanel::THIPanel(Surface& parent, const Settings& settings)
{
    // A control parent: Tab walks into the panel's controls and out again.
    HWND panel = win32::createControl(parent.window(), WS_EX_CONTROLPARENT, win32::surfaceClass(), L"",
                                      WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, settings.rect, Font{});
    win32::setSurfaceBrush(panel, win32::brushOf(settings.colour));
    native_ = std::make_unique<Native>(panel);
}

THIPanel::~THIPanel()
{
    if (IsWindow(native_->panel))
        DestroyWindow(native_->panel);
}

Surface& THIPanel::surface() const
{
    return native_->surface;
}

} // namespace ui
