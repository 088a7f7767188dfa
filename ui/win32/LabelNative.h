#pragma once

#include "ui/Label.h"
#include "ui/win32/Windows.h"

namespace ui {

struct THILabel::Native final : win32::ControlHandler {
    HWND label = nullptr;
    Colour colour_ = Colour::ButtonFace;

    HBRUSH colour(HDC dc) override;
};

} // namespace ui
