/*
 * Creates the bar through the form's toolkit, then reserves its height below the client area.
 */
#include "ui/StatusBar.h"

#include "ui/Toolkit.h"

namespace ui {

THIStatusBar::THIStatusBar(THIMainForm& form, const Settings& settings)
    : control_(form.clientArea().toolkit().statusBar(form.control(), settings))
{
    form.control().reserveBelow(control_->height());
}

THIStatusBar::~THIStatusBar() = default;

} // namespace ui
