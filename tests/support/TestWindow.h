#pragma once

#include "ui/MainForm.h"
#include "ui/qt/Controls.h"
#include "ui/qt/WidgetsToolkit.h"

#include <QWidget>

namespace testing_support {

// A top-level window of the test's own for a scheme's controls to stand on,
// made through the Qt toolkit. Made before the scheme and destroyed after
// it, so that the elements take their controls down while the window still
// stands. Its client area is 954 x 360 pixels.
struct TestWindow {
    ui::qt::WidgetsToolkit toolkit;
    ui::THIMainForm form{toolkit, {.outer = {0, 0, 960, 394}, .caption = "Test", .font = {}, .icon = ""}};
    QWidget& top = *ui::qt::windowOf(form);
    QWidget& client = *ui::qt::clientOf(form);
    ui::Surface& surface = form.clientArea();
    ui::Scene& scene = surface.scene();
};

} // namespace testing_support
