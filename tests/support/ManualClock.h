#pragma once

#include "runtime/IntervalClock.h"

#include <vector>

namespace testing_support {

// A clock the test ticks by hand. Keeps every clock it made, so a test can
// reach the timers of a scheme in their creation order.
class ManualClocks {
public:
    class Clock final : public rt::IntervalClock {
    public:
        void start(int intervalMs) override
        {
            running_ = true;
            interval_ = intervalMs;
            ++starts_;
        }
        void stop() override { running_ = false; }
        bool running() const override { return running_; }

        // What the message loop does when the interval has passed.
        void tick()
        {
            if (running_ && onTick)
                onTick();
        }
        int interval() const { return interval_; }
        int starts() const { return starts_; }

    private:
        bool running_ = false;
        int interval_ = 0;
        int starts_ = 0;
    };

    rt::ClockFactory factory()
    {
        return [this] {
            auto clock = std::make_unique<Clock>();
            made_.push_back(clock.get());
            return clock;
        };
    }
    Clock& at(std::size_t index) const { return *made_.at(index); }
    std::size_t count() const { return made_.size(); }

private:
    std::vector<Clock*> made_;
};

} // namespace testing_support
