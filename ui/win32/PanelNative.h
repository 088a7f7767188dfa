#pragma once

#include "ui/Panel.h"
#include "ui/win32/Drawings.h"
#include "ui/win32/Surface.h"

namespace ui {

// A panel has no window: its background is a fill of the surface it stands
// on, and its children are made on that surface too (see Surface).
struct THIPanel::Native {
    Native(Surface& parent, const Rect& rect, HBRUSH brush);
    ~Native();

    Surface surface;
    win32::Fill background;
};

} // namespace ui
