#pragma once

#include "ui/CheckBox.h"

#include <QCheckBox>

namespace ui {

struct THICheckBox::Native {
    QCheckBox* box;
};

} // namespace ui
