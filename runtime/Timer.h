#pragma once

#include "runtime/Scheme.h"

namespace rt {

// THITimer: ticks every interval while running. Start resets the remaining
// count to the auto-stop count and runs the timer; starting a running timer
// only resets the count (the interval goes on). Each tick counts down (when
// not yet negative), fires onTimer with null and stops once the count is 0;
// an auto-stop of 0 never stops. A tick arriving while this timer's own tick
// is still being handled is dropped.
class THITimer : public Element {
public:
    struct Settings {
        int intervalMs = 1000;
        int autoStop = 0;
        bool running = false;
    };

    THITimer(const ClockFactory& clocks, Settings settings);

    const EventInput doStart{[this](TData) { start(); }};
    const EventInput doStop{[this](TData) { clock_->stop(); }};
    EventOutput onTimer;

    bool running() const { return clock_->running(); }

private:
    void start();
    void tick();

    Settings settings_;
    std::unique_ptr<IntervalClock> clock_;
    int remaining_ = 0;
    bool inTick_ = false;
};

} // namespace rt
