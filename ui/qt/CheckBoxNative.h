#pragma once

#include "ui/CheckBox.h"

#include <QCheckBox>
#include <QPointer>

namespace ui {

struct THICheckBox::Native {
    QPointer<QCheckBox> box;
};

} // namespace ui
