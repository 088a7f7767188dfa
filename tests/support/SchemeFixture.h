#pragma once

#include "support/TestScheme.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace testing_support {

// TestScheme as a test fixture: TEST_F(Suite, ...) with
// `using Suite = testing_support::SchemeFixture;` or a class derived from it.
class SchemeFixture : public testing::Test, public TestScheme {};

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
