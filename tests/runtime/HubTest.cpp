/*
 * Checks how a hub passes one incoming event to its outputs: in rising order, one after another,
 * each with its own copy of the value. Delivery is a direct call, so whatever hangs behind one
 * output is done before the next output fires. The capture log records that order.
 */
#include "runtime/Hub.h"
#include "support/Capture.h"
#include "support/Probe.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using testing_support::Capture;

using Hub = testing_support::SchemeFixture;

TEST_F(Hub, FiresOutputsInOrderAndEachChainFinishesFirst)
{
    auto& outer = scheme.make<rt::THIHub>(1, 2);
    auto& inner = scheme.make<rt::THIHub>(1, 2);
    scheme.link(outer.out(0), inner.in(0));
    scheme.link(inner.out(0), capture.input("inner 0"));
    scheme.link(inner.out(1), capture.input("inner 1"));
    scheme.link(outer.out(1), capture.input("outer 1"));
    start();

    // The inner hub runs both of its outputs within the outer hub's output 0, hence "outer 1"
    // comes last.
    outer.in(0)(rt::TData(5));

    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"inner 0", 5}, {"inner 1", 5}, {"outer 1", 5}}));
}

TEST_F(Hub, EachOutputGetsItsOwnCopy)
{
    auto& hub = scheme.make<rt::THIHub>(1, 3);
    // The first target spoils what it was given; the later ones must not see it.
    auto& spoiler = scheme.make<testing_support::Probe>(
        [](testing_support::Probe&, rt::TData value) { value = rt::TData("spoilt"); });
    // The spoiler must sit on output 0, ahead of the two captures, or a shared value would go
    // unnoticed.
    scheme.link(hub.out(0), spoiler.doWork);
    scheme.link(hub.out(1), capture.input("1"));
    scheme.link(hub.out(2), capture.input("2"));
    start();

    hub.in(0)(rt::TData("code text"));

    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"1", "code text"}, {"2", "code text"}}));
}

TEST_F(Hub, EveryInputFiresEveryOutputInOrder)
{
    auto& hub = scheme.make<rt::THIHub>(2, 2);
    scheme.link(hub.out(0), capture.input("0"));
    scheme.link(hub.out(1), capture.input("1"));
    start();

    // The inputs are used out of order and with different kinds of value: the input number affects
    // neither the output order nor the value, and null travels like the rest.
    hub.in(1)(rt::TData(1));
    hub.in(0)(rt::TData());
    hub.in(1)(rt::TData(2.5));

    EXPECT_EQ(capture.log,
              (std::vector<Capture::Entry>{{"0", 1}, {"1", 1}, {"0", {}}, {"1", {}}, {"0", 2.5}, {"1", 2.5}}));
}

TEST_F(Hub, AnUnlinkedOutputIsSkipped)
{
    auto& hub = scheme.make<rt::THIHub>(1, 3);
    // Outputs 0 and 1 stay unlinked ahead of the linked one, so the hub has to go past them.
    scheme.link(hub.out(2), capture.input("2"));
    start();

    hub.in(0)(rt::TData(8));

    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"2", 8}}));
}
