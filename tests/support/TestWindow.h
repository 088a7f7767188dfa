#pragma once

#include "ui/qt/Surface.h"

#include <QWidget>

namespace testing_support {

// A top-level window of the test's own for a scheme's controls to stand on.
// Made before the scheme and destroyed after it, so that the elements take
// their controls down while the window still stands.
struct TestWindow {
    QWidget top;
    ui::Surface surface{&top};
};

} // namespace testing_support
