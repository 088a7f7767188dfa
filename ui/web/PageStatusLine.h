#pragma once

#include "ui/StatusBar.h"
#include "ui/StatusBarControl.h"

#include <memory>

namespace ui::web {

class PageForm;

// The status line along the window's bottom edge, as wide as the window.
std::unique_ptr<StatusBarControl> makeStatusLine(PageForm& form, const THIStatusBar::Settings& settings);

} // namespace ui::web
