#pragma once

#include "ui/MainForm.h"

namespace ui::win32 {

// Runs the message loop until the main window is closed (its WM_QUIT), with
// Tab and Shift+Tab moving the focus across the window's controls, its
// panels' controls included.
void runMessageLoop(const THIMainForm& form);

} // namespace ui::win32
