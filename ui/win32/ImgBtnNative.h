/*
 * Ties a picture button to its surface's drawings, through which it is shown and hidden, having no
 * window of its own.
 */
#pragma once

#include "ui/ImgBtn.h"
#include "ui/win32/Drawings.h"

#include <memory>

namespace ui {

struct THIImgBtn::Native final : ImgBtnControl {
    Native(win32::Drawings& drawings, win32::Picture picture, std::shared_ptr<HBITMAP__> bitmap);
    ~Native() override;

    void setVisible(bool visible) override { drawings.setVisible(picture, visible); }

    win32::Drawings& drawings;
    win32::Picture picture;
    std::shared_ptr<HBITMAP__> bitmap; // picture.bitmap, maybe shared with other pictures
};

} // namespace ui
