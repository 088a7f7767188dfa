#pragma once

#include "ui/ImgBtn.h"
#include "ui/win32/Windows.h"

namespace ui {

struct THIImgBtn::Native final : ImgBtnControl {
    Native(HWND button, HBITMAP picture, SIZE pictureSize, bool plain)
        : button(button), picture(picture), pictureSize(pictureSize), plain(plain)
    {
    }
    ~Native() override;

    void setVisible(bool visible) override { ShowWindow(button, visible ? SW_SHOWNA : SW_HIDE); }

    HWND button;
    HBITMAP picture;
    SIZE pictureSize;
    bool plain;                 // the mouse passes through it
    THIImgBtn* owner = nullptr; // told of clicks once set
    bool pressed = false;       // the left button went down on the shape
};

} // namespace ui
