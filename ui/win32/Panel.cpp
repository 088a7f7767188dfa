/*
 * Draws a panel as a colour fill on its parent's surface and offers a surface for its children.
 */
#include "ui/Panel.h"

#include "ui/win32/PanelNative.h"
#include "ui/win32/Style.h"

namespace ui {

THIPanel::Native::Native(Surface& parent, const Rect& rect, HBRUSH brush)
    : surface(parent, rect), background{parent.place(rect), brush}
{
    surface.drawings().add(background);
}

THIPanel::Native::~Native()
{
    // The surface member is still alive here, as members are destroyed after this body.
    surface.drawings().remove(background);
}

THIPanel::THIPanel(Surface& parent, const Settings& settings)
    : native_(std::make_unique<Native>(parent, settings.rect, win32::brushOf(settings.colour)))
{
}

THIPanel::~THIPanel() = default;

Surface& THIPanel::surface() const
{
    return native_->surface;
}

} // namespace ui
