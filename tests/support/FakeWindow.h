#pragma once

#include "support/TestScheme.h"
#include "ui/MainForm.h"
#include "ui/fake/FakeOf.h"
#include "ui/fake/FakeToolkit.h"

#include <gtest/gtest.h>

namespace testing_support {

// A top-level window of the test's own on the fake toolkit, for a scheme's
// controls to stand on. Made before the scheme and destroyed after it, so
// that the elements take their controls down while the window still stands.
// Its client area is 954 x 360 pixels.
struct FakeWindow {
    ui::fake::FakeToolkit toolkit;
    ui::THIMainForm form{toolkit, {.outer = {0, 0, 960, 394}, .caption = "Test", .font = {}, .icon = ""}};
    ui::fake::FakeForm& window = *toolkit.window();
    ui::Surface& surface = form.clientArea();
    ui::Scene& scene = surface.scene();
};

// A TestScheme on a FakeWindow as a test fixture; the bases are built in
// this order and destroyed in the reverse one.
class FakeWindowFixture : public testing::Test, public FakeWindow, public TestScheme {};

} // namespace testing_support
