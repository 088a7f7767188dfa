#pragma once

#include "ui/ImgBtn.h"
#include "ui/win32/Drawings.h"

namespace ui {

struct THIImgBtn::Native final : ImgBtnControl {
    Native(win32::Drawings& drawings, win32::Picture picture);
    ~Native() override;

    void setVisible(bool visible) override { drawings.setVisible(picture, visible); }

    win32::Drawings& drawings;
    win32::Picture picture;
};

} // namespace ui
