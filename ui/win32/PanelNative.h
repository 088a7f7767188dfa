#pragma once

#include "ui/Panel.h"
#include "ui/win32/Surface.h"

namespace ui {

struct THIPanel::Native {
    HWND panel = nullptr;
    Surface surface;
};

} // namespace ui
