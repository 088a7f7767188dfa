#pragma once

#include <string>

namespace ui {

// A message box owned by no window, with one OK button and no icon; returns
// when it is dismissed. Texts are UTF-8.
void showInfoBox(const std::string& title, const std::string& text);

} // namespace ui
