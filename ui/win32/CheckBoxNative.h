#pragma once

#include "ui/CheckBox.h"
#include "ui/win32/Windows.h"

namespace ui::win32 {

struct Box final : CheckBoxControl, ControlHandler {
    Box(HWND box, Colour colour) : box(box), colour_(colour) {}
    ~Box() override;

    // The state as last set or clicked: the rules read it far more often than
    // it changes, each read would be a message to the box, and every change
    // of an automatic check box is either set here or reported by BN_CLICKED.
    bool checked() const override { return on_; }
    // BM_SETCHECK sends no BN_CLICKED, which is what tells a click.
    void setChecked(bool on) override
    {
        on_ = on;
        SendMessageW(box, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    }

    void command(WORD code) override;
    HBRUSH colour(HDC dc) override;

    HWND box;
    THICheckBox* owner = nullptr; // told of clicks once set

private:
    Colour colour_;
    bool on_ = false; // as a new box starts
};

} // namespace ui
