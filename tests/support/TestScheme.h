#pragma once

#include "runtime/Scheme.h"
#include "support/Capture.h"
#include "support/ManualClock.h"

namespace testing_support {

// A scheme of the test's own with a capture to link outputs to; its timers
// tick by hand (clocks.at(i) is the i-th timer made). Delivery is off until
// start(), as while a scheme is being built.
struct TestScheme {
    void start() { runtime.delivery.on = true; }

    ManualClocks clocks;
    rt::Runtime runtime{.delivery = {}, .clocks = clocks.factory()};
    rt::Scheme scheme{runtime};
    Capture& capture = scheme.make<Capture>();
};

} // namespace testing_support
