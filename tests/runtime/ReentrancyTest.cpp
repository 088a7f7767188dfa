#include "runtime/DoData.h"
#include "runtime/Hub.h"
#include "runtime/IndexToChanel.h"
#include "runtime/Memory.h"
#include "runtime/MultiElement.h"
#include "support/Capture.h"
#include "support/Probe.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using rt::TData;
using testing_support::Capture;
using testing_support::Probe;

namespace {

// Passes n - 1 on while n > 0: the far end of a loop that runs down.
Probe::Body countDown()
{
    return [](Probe& self, TData n) {
        if (n.toInt() > 0)
            self.onResult.fire(TData(n.toInt() - 1));
    };
}

} // namespace

using Reentrancy = testing_support::SchemeFixture;

TEST_F(Reentrancy, AHubReenteredWhileFiringFinishesEachCallInOrder)
{
    auto& hub = scheme.make<rt::THIHub>(1, 3);
    auto& down = scheme.make<Probe>(countDown());
    scheme.link(hub.out(0), capture.input("before"));
    scheme.link(hub.out(1), down.doWork);
    scheme.link(down.onResult, hub.in(0));
    scheme.link(hub.out(2), capture.input("after"));
    start();

    hub.in(0)(TData(2));

    // Each call of the hub runs its outputs in order with its own value;
    // the nested calls finish before the outer call moves on.
    EXPECT_EQ(capture.log,
              (std::vector<Capture::Entry>{
                  {"before", 2}, {"before", 1}, {"before", 0}, {"after", 0}, {"after", 1}, {"after", 2}}));
}

TEST_F(Reentrancy, TwoHubsInALoop)
{
    auto& ping = scheme.make<rt::THIHub>(2, 2);
    auto& pong = scheme.make<rt::THIHub>(1, 2);
    auto& down = scheme.make<Probe>(countDown());
    scheme.link(ping.out(0), pong.in(0));
    scheme.link(ping.out(1), capture.input("ping"));
    scheme.link(pong.out(0), down.doWork);
    scheme.link(down.onResult, ping.in(1));
    scheme.link(pong.out(1), capture.input("pong"));
    start();

    ping.in(0)(TData(1));

    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"pong", 0}, {"ping", 0}, {"pong", 1}, {"ping", 1}}));
}

TEST_F(Reentrancy, AMemoryRewrittenFromItsOwnChainFiresEachValueItWasGiven)
{
    auto& memory = scheme.make<rt::THIMemory>();
    auto& hub = scheme.make<rt::THIHub>(1, 2);
    auto& down = scheme.make<Probe>(countDown());
    auto& reader = scheme.make<Probe>([](Probe& self, TData fired) {
        self.onResult.fire(TData(fired.toStr() + " while holding " + self.data.value().toStr()));
    });
    scheme.link(memory.onData, hub.in(0));
    scheme.link(hub.out(0), down.doWork);
    scheme.link(down.onResult, memory.doValue);
    scheme.link(hub.out(1), reader.doWork);
    scheme.link(reader.data, memory.value);
    scheme.link(reader.onResult, capture.input("seen"));
    start();

    memory.doValue(TData(2));

    EXPECT_EQ(capture.log,
              (std::vector<Capture::Entry>{
                  {"seen", "0 while holding 0"}, {"seen", "1 while holding 0"}, {"seen", "2 while holding 0"}}));
    EXPECT_EQ(memory.stored(), TData(0));
}

TEST_F(Reentrancy, ASenderReenteredWhileFiringSendsEachCallsOwnTrigger)
{
    auto& sender = scheme.make<rt::THIDoData>();
    auto& hub = scheme.make<rt::THIHub>(1, 2);
    auto& down = scheme.make<Probe>(countDown());
    scheme.link(sender.onEventData, hub.in(0));
    scheme.link(hub.out(0), down.doWork);
    scheme.link(down.onResult, sender.doData);
    scheme.link(hub.out(1), capture.input("sent"));
    start();

    sender.doData(TData(3));

    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"sent", 0}, {"sent", 1}, {"sent", 2}, {"sent", 3}}));
}

TEST_F(Reentrancy, ARouterReenteredOnTheOtherChannel)
{
    auto& router = scheme.make<rt::THIIndexToChanel>(2, TData("payload"));
    auto& hub = scheme.make<rt::THIHub>(1, 2);
    auto& toZero = scheme.make<rt::THIDoData>(TData(0));
    scheme.link(router.onEvent(1), hub.in(0));
    scheme.link(hub.out(0), toZero.doData);
    scheme.link(toZero.onEventData, router.doEvent);
    scheme.link(hub.out(1), capture.input("1"));
    scheme.link(router.onEvent(0), capture.input("0"));
    start();

    router.doEvent(TData(1));

    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"0", "payload"}, {"1", "payload"}}));
}

TEST_F(Reentrancy, AContainerReenteredThroughItsParent)
{
    auto& host = scheme.make<rt::THIMultiElement>(scheme, "TClassLoop", rt::OuterPoints{1, 2, 0, 0});
    auto& down = scheme.make<Probe>(countDown());
    scheme.link(host.out(0), down.doWork);
    scheme.link(down.onResult, host.in(0));
    scheme.link(host.out(1), capture.input("out 1"));
    auto& inside = host.install<rt::Container>();
    auto& fanOut = inside.make<rt::THIHub>(1, 2);
    inside.link(inside.outer().onEvent(0), fanOut.in(0));
    inside.link(fanOut.out(0), inside.outer().doWork(0));
    inside.link(fanOut.out(1), inside.outer().doWork(1));
    start();

    host.in(0)(TData(2));

    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"out 1", 0}, {"out 1", 1}, {"out 1", 2}}));
}

// A link loop that never settles is stopped at a fixed depth, with one
// message naming the output by the line that linked it; the stack never
// overflows and delivery works again afterwards.
TEST_F(Reentrancy, ALinkLoopIsStoppedAtAFixedDepthWithAMessageNamingTheOutput)
{
    constexpr int limit = rt::Delivery::maxDepth;
    const struct {
        int start; // how many times the loop passes its value on, counting down
        bool stopped;
    } cases[] = {{limit - 1, false}, {limit, false}, {limit + 1, true}, {-1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        testing_support::TestScheme each; // a fresh delivery switch for every case
        std::vector<std::string> reports;
        each.runtime.delivery.report = [&](const std::string& message) { reports.push_back(message); };
        int calls = 0;
        // Passes n - 1 on while n > 0, and a negative n on for ever.
        auto& loop = each.scheme.make<Probe>([&](Probe& self, TData n) {
            ++calls;
            if (n.toInt() != 0)
                self.onResult.fire(TData(n.toInt() < 0 ? n.toInt() : n.toInt() - 1));
        });
        const int linkLine = __LINE__ + 1;
        each.scheme.link(loop.onResult, loop.doWork);
        each.start();

        loop.doWork(TData(c.start));

        EXPECT_EQ(calls, c.stopped ? limit + 1 : c.start + 1);
        if (c.stopped) {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_NE(reports[0].find("link loop"), std::string::npos) << reports[0];
            EXPECT_NE(reports[0].find("ReentrancyTest.cpp:" + std::to_string(linkLine)), std::string::npos)
                << reports[0];
        } else {
            EXPECT_TRUE(reports.empty());
        }

        calls = 0;
        loop.doWork(TData(2));
        EXPECT_EQ(calls, 3) << "delivery works again once the loop has been stopped";
    }
}

// Once the limit is hit nothing more is delivered until the outermost
// delivery returns: a loop that fans out cannot go on for an exponential
// time. The loop is entered through an output, as every event arrives.
TEST_F(Reentrancy, ALoopThatFansOutStopsWhole)
{
    int reports = 0;
    runtime.delivery.report = [&](const std::string&) { ++reports; };
    auto& source = scheme.make<Probe>([](Probe& self, TData value) { self.onResult.fire(value); });
    auto& hub = scheme.make<rt::THIHub>(1, 2);
    int calls = 0;
    auto& counter = scheme.make<Probe>([&](Probe& self, TData value) {
        ++calls;
        self.onResult.fire(value);
    });
    scheme.link(hub.out(0), counter.doWork);
    scheme.link(hub.out(1), counter.doWork);
    scheme.link(counter.onResult, hub.in(0));
    scheme.link(source.onResult, hub.in(0));
    start();

    source.doWork(TData(1));

    EXPECT_EQ(reports, 1);
    EXPECT_LE(calls, rt::Delivery::maxDepth);
}
