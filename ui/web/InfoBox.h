#pragma once

#include <functional>
#include <string>

namespace ui::web {

// A message box drawn on the page (a dialog with a title, the text and one
// OK button, which has the focus); the page's title becomes the box's. OK
// removes it and then calls dismissed.
void showInfoBox(const std::string& title, const std::string& text, std::function<void()> dismissed);

} // namespace ui::web
