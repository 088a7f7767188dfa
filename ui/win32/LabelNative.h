/*
 * Holds a label's caption and its registration with the drawings, which must outlive it.
 */
#pragma once

#include "ui/Label.h"
#include "ui/win32/Drawings.h"

namespace ui {

struct THILabel::Native {
    Native(win32::Drawings& drawings, win32::Caption caption);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    win32::Drawings& drawings;
    win32::Caption caption;
};

} // namespace ui
