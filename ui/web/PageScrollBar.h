#pragma once

#include "ui/ScrollBar.h"
#include "ui/web/PageForm.h"

#include <memory>

namespace ui::web {

// The scroll bar the page has no native control for: drawn on the window's
// canvas and driven as the desktop ones are. A press on an arrow or on the
// trough scrolls a line or a page and repeats while held (the trough only
// until the thumb reaches the pointer); the thumb follows a drag; the
// release ends the scroll. The keys scroll by lines and pages, the wheel as
// on Qt's bars (WheelSteps). Every step goes to the rules, which set the
// position.
std::unique_ptr<ScrollBarControl> makeScrollBar(PageForm& form, const Rect& place,
                                                const THIScrollBar::Settings& settings, THIScrollBar& element);

} // namespace ui::web
