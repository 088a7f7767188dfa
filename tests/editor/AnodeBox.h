#pragma once

#include "ui/CheckBox.h"

namespace editor_tests {

// The main window's common-anode box, which the editor test schemes stand in
// for the main window with.
inline ui::THICheckBox::Settings anodeBoxSettings()
{
    return {.rect = {35, 205, 85, 20},
            .caption = "Общий анод",
            .checked = false,
            .colour = ui::Colour::ButtonFace,
            .font = {}};
}

} // namespace editor_tests
