#pragma once

#include <functional>
#include <memory>

namespace rt {

// The source of a timer's ticks: the platform's window timer in the program,
// a hand-driven clock in tests. Ticks arrive from the message loop, never
// from inside a start() or stop() call.
class IntervalClock {
public:
    virtual ~IntervalClock() = default;
    // (Re)starts ticking every intervalMs milliseconds.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;

    std::function<void()> onTick;
};

using ClockFactory = std::function<std::unique_ptr<IntervalClock>()>;

} // namespace rt
