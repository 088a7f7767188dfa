/*
 * Counts the ticks of an interval clock, passes them on through onTimer and stops the clock when
 * the count runs out.
 */
#include "runtime/Timer.h"

namespace rt {

THITimer::THITimer(const ClockFactory& clocks, Settings settings)
    : settings_(settings), clock_(clocks()), remaining_(settings.autoStop)
{
    clock_->onTick = [this] { tick(); };
    if (settings_.running)
        clock_->start(settings_.intervalMs);
}

void THITimer::start()
{
    remaining_ = settings_.autoStop;
    if (!clock_->running())
        clock_->start(settings_.intervalMs);
}

void THITimer::tick()
{
    if (inTick_ || !clock_->running())
        return;
    inTick_ = true;
    // From 3 the count goes 2, 1, 0, and the third tick stops the clock.
    if (remaining_ >= 0)
        --remaining_;
    onTimer.fire();
    if (remaining_ == 0)
        clock_->stop();
    inTick_ = false;
}

} // namespace rt
