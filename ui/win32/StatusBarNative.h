/*
 * Ties a status bar's window to its form's native part, both null at first.
 */
#pragma once

#include "ui/StatusBar.h"
#include "ui/win32/MainFormNative.h"

namespace ui {

struct THIStatusBar::Native {
    HWND bar = nullptr;
    THIMainForm::Native* form = nullptr;
};

} // namespace ui
