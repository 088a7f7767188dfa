#pragma once

#include "ui/Panel.h"
#include "ui/win32/Surface.h"

namespace ui {

struct THIPanel::Native {
    explicit Native(HWND panel) : panel(panel), surface(panel) {}

    HWND panel;
    Surface surface;
};

} // namespace ui
