#pragma once

#include "ui/CheckBox.h"
#include "ui/win32/Windows.h"

namespace ui::win32 {

struct Box final : CheckBoxControl, ControlHandler {
    Box(HWND box, Colour colour) : box(box), colour_(colour) {}
    ~Box() override;

    bool checked() const override { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // BM_SETCHECK sends no BN_CLICKED, which is what tells a click.
    void setChecked(bool on) override { SendMessageW(box, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

    void command(WORD code) override;
    HBRUSH colour(HDC dc) override;

    HWND box;
    THICheckBox* owner = nullptr; // told of clicks once set

private:
    Colour colour_;
};

} // namespace ui
