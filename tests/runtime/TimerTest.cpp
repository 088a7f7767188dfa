/*
 * Drives rt::THITimer without real time: each test builds a timer, ticks its manual clock by hand
 * and checks what came out of onTimer and whether the timer still runs. A hand tick goes through
 * the manual clock, which drops it when stopped, to the timer and on to the linked capture or
 * probe. This happens within the call, so results can be checked right after tick(), and a handler
 * can tick or restart a timer while its event is still being delivered.
 */
#include "runtime/Timer.h"
#include "support/Capture.h"
#include "support/ManualClock.h"
#include "support/Probe.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using rt::TData;
using testing_support::Capture;
using testing_support::ManualClocks;
using testing_support::Probe;

namespace {

struct TimerScheme : public testing_support::SchemeFixture {

    // Links onTimer to the capture before start() switches delivery on. Tests that link a probe to
    // onTimer afterwards count in the probe, not through ticks().
    rt::THITimer& makeTimer(rt::THITimer::Settings settings)
    {
        auto& timer = scheme.make<rt::THITimer>(runtime.clocks, settings);
        scheme.link(timer.onTimer, capture.input("tick"));
        start();
        return timer;
    }
    // The clock made last, so creating a second timer changes what this returns. With no clock
    // made, the index wraps and at() throws.
    ManualClocks::Clock& clock() const { return clocks.at(clocks.count() - 1); }
    std::size_t ticks() const { return capture.log.size(); }
};

} // namespace

TEST_F(TimerScheme, AStoppedTimerStartsWithItsIntervalAndTicksWithNothing)
{
    auto& timer = makeTimer({.intervalMs = 10, .autoStop = 0, .running = false});
    EXPECT_FALSE(timer.running());
    clock().tick();
    EXPECT_EQ(ticks(), 0u);

    timer.doStart(TData());
    EXPECT_TRUE(timer.running());
    EXPECT_EQ(clock().interval(), 10);
    clock().tick();
    EXPECT_EQ(capture.log, (std::vector<Capture::Entry>{{"tick", TData()}}));
}

TEST_F(TimerScheme, AutoStopOneFiresOncePerStart)
{
    auto& timer = makeTimer({.intervalMs = 10, .autoStop = 1, .running = false});
    for (int start = 1; start <= 3; ++start) {
        timer.doStart(TData(start));
        clock().tick();
        clock().tick();
        EXPECT_FALSE(timer.running());
        EXPECT_EQ(ticks(), static_cast<std::size_t>(start));
    }
}

TEST_F(TimerScheme, AutoStopCountsTicks)
{
    auto& timer = makeTimer({.intervalMs = 5, .autoStop = 3, .running = false});
    timer.doStart(TData());
    for (int i = 0; i < 5; ++i)
        clock().tick();
    EXPECT_EQ(ticks(), 3u);
    EXPECT_FALSE(timer.running());
}

// With autoStop 2, the first tick leaves 1, the second start sets 2 again, two more ticks use it
// up and the last is ignored: 3 in all.
TEST_F(TimerScheme, StartWhileRunningOnlyResetsTheCount)
{
    auto& timer = makeTimer({.intervalMs = 10, .autoStop = 2, .running = false});
    timer.doStart(TData());
    clock().tick();
    timer.doStart(TData()); // the count is 2 again; the interval goes on
    EXPECT_EQ(clock().starts(), 1) << "the running interval was restarted";
    clock().tick();
    clock().tick();
    clock().tick();
    EXPECT_EQ(ticks(), 3u);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerScheme, AutoStopZeroNeverStops)
{
    auto& timer = makeTimer({.intervalMs = 10, .autoStop = 0, .running = true});
    for (int i = 0; i < 1000; ++i)
        clock().tick();
    EXPECT_EQ(ticks(), 1000u);
    EXPECT_TRUE(timer.running());
}

TEST_F(TimerScheme, RunsFromCreationWhenSetSo)
{
    auto& timer = makeTimer({.intervalMs = 10, .autoStop = 1, .running = true});
    EXPECT_TRUE(timer.running());
    EXPECT_EQ(clock().interval(), 10);
    clock().tick();
    clock().tick();
    EXPECT_EQ(ticks(), 1u);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerScheme, StopHaltsTheTicks)
{
    auto& timer = makeTimer({.intervalMs = 10, .autoStop = 0, .running = true});
    clock().tick();
    timer.doStop(TData());
    clock().tick();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(ticks(), 1u);
}

TEST_F(TimerScheme, ATickArrivingWhileItsOwnTickIsHandledIsDropped)
{
    auto& timer = makeTimer({.intervalMs = 10, .autoStop = 0, .running = true});
    int nested = 0;
    auto& handler = scheme.make<Probe>([&](Probe&, TData) {
        // The bound ends the recursion should nested ticks get through, so a failure shows as a
        // wrong count and not as a stack overflow.
        if (nested++ < 3)
            clock().tick(); // the loop delivers the next tick before this one is done
    });
    scheme.link(timer.onTimer, handler.doWork);

    clock().tick();
    EXPECT_EQ(nested, 1);
    clock().tick();
    EXPECT_EQ(nested, 2) << "the timer is ready again once its tick is handled";
}

TEST_F(TimerScheme, AStartFromItsOwnTickGivesOneMoreTick)
{
    auto& timer = makeTimer({.intervalMs = 10, .autoStop = 1, .running = false});
    int handled = 0;
    // Restarts on the first event alone. That restart has to outlast the tick it came from: with
    // autoStop 1 the tick uses up the count, yet the timer must still run afterwards.
    auto& handler = scheme.make<Probe>([&](Probe&, TData) {
        if (handled++ == 0)
            timer.doStart(TData());
    });
    scheme.link(timer.onTimer, handler.doWork);

    timer.doStart(TData());
    clock().tick();
    EXPECT_TRUE(timer.running());
    clock().tick();
    clock().tick();
    EXPECT_EQ(handled, 2);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimerScheme, TicksOfOtherTimersAreNotDropped)
{
    auto& first = makeTimer({.intervalMs = 10, .autoStop = 0, .running = true});
    // Taken before the second timer is made, because clock() then returns the newer one.
    auto& firstClock = clock();
    auto& second = scheme.make<rt::THITimer>(runtime.clocks, rt::THITimer::Settings{20, 0, true});
    auto& secondClock = clock();
    auto& secondTicks = scheme.make<Capture>();
    // Ticks the second clock inside the first timer's event, so dropping nested ticks has to be
    // decided per timer.
    auto& handler = scheme.make<Probe>([&](Probe&, TData) { secondClock.tick(); });
    scheme.link(first.onTimer, handler.doWork);
    scheme.link(second.onTimer, secondTicks.input("second"));

    firstClock.tick();
    EXPECT_EQ(secondTicks.log.size(), 1u);
}
