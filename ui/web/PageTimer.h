#pragma once

#include "runtime/IntervalClock.h"

namespace ui::web {

// A timer on the browser's setInterval: ticks arrive from the page's event
// loop, never from inside start() or stop().
class PageTimer final : public rt::IntervalClock {
public:
    PageTimer() = default;
    ~PageTimer() override { stop(); }
    PageTimer(const PageTimer&) = delete;
    PageTimer& operator=(const PageTimer&) = delete;

    void start(int intervalMs) override;
    void stop() override;
    bool running() const override { return interval_ != 0; }

private:
    long interval_ = 0;
};

} // namespace ui::web
