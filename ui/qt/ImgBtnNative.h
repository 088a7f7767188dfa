#pragma once

#include "ui/ImgBtn.h"

#include <QAbstractButton>
#include <QPointer>

namespace ui {

struct THIImgBtn::Native final : ImgBtnControl {
    explicit Native(QAbstractButton* button) : button(button) {}
    ~Native() override { delete button.data(); }

    void setVisible(bool visible) override { button->setVisible(visible); }

    // Guarded: the panel the button stands on may already have taken it.
    QPointer<QAbstractButton> button;
};

} // namespace ui
