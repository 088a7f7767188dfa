#pragma once

#include "support/SchemeFixture.h"
#include "support/TestWindow.h"

namespace testing_support {

// A TestScheme on a TestWindow as a test fixture; the bases are built in
// this order and destroyed in the reverse one.
class WindowSchemeFixture : public testing::Test, public TestWindow, public TestScheme {};

} // namespace testing_support
