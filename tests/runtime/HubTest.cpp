#include "runtime/Hub.h"
#include "support/Capture.h"

#include <gtest/gtest.h>

using testing_support::Capture;

TEST(Hub, FiresOutputsInOrderAndEachChainFinishesFirst)
{
    rt::Runtime runtime;
    rt::Scheme scheme(runtime);
    auto& outer = scheme.make<rt::THIHub>(1, 2);
    auto& inner = scheme.make<rt::THIHub>(1, 2);
    auto& capture = scheme.make<Capture>();
    scheme.link(outer.out(0), inner.in(0));
    scheme.link(inner.out(0), capture.input("inner 0"));
    scheme.link(inner.out(1), capture.input("inner 1"));
    scheme.link(outer.out(1), capture.input("outer 1"));
    runtime.delivery.on = true;

    outer.in(0)(rt::TData(5));

    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"inner 0", 5}, {"inner 1", 5}, {"outer 1", 5}}));
}
