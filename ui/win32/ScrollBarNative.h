#pragma once

#include "ui/ScrollBar.h"
#include "ui/win32/Windows.h"

namespace ui::win32 {

struct Bar final : ScrollBarControl, ControlHandler {
    Bar(HWND bar, Colour colour) : bar(bar), colour_(colour) {}
    ~Bar() override;

    int position() const override;
    // A scroll bar control reports only what the user does to it.
    void setPosition(int position) override;

    void scroll(WORD request, int thumb) override;
    HBRUSH colour(HDC dc) override;

    HWND bar;
    THIScrollBar* owner = nullptr; // told of scrolling once set

private:
    Colour colour_;
};

} // namespace ui
