#pragma once

#include "ui/ImgBtn.h"

#include <QAbstractButton>
#include <QPointer>

namespace ui {

struct THIImgBtn::Native {
    // Guarded: the panel the button stands on may already have taken it.
    QPointer<QAbstractButton> button;
};

} // namespace ui
