/*
 * Supplies a factory that makes a new, separate QTimer clock at each call.
 */
#include "ui/Clock.h"

#include <QTimer>

namespace ui {

namespace {

class WindowTimer final : public rt::IntervalClock {
public:
    WindowTimer()
    {
        // Timeouts are delivered by the event loop, so a long-running handler on that thread
        // delays the ticks.
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (onTick)
                onTick();
        });
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool running() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace

rt::ClockFactory windowTimers()
{
    return [] { return std::make_unique<WindowTimer>(); };
}

} // namespace ui
