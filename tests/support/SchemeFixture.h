#pragma once

#include "runtime/Scheme.h"
#include "support/Capture.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace testing_support {

// A scheme of the test's own with a capture to link outputs to. Delivery is
// off until the test calls start(), as while a scheme is being built.
class SchemeFixture : public testing::Test {
protected:
    void start() { runtime.delivery.on = true; }

    rt::Runtime runtime;
    rt::Scheme scheme{runtime};
    Capture& capture = scheme.make<Capture>();
};

using Log = std::vector<Capture::Entry>;

// A data source that counts how often it is read.
struct CountingSource : rt::Element {
    explicit CountingSource(rt::TData value) : value(std::move(value)) {}
    rt::TData value;
    int reads = 0;
    const rt::DataOutput out{[this] {
        ++reads;
        return std::optional<rt::TData>(value);
    }};
};

} // namespace testing_support
