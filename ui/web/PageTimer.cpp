/*
 * Ticks through the browser's setInterval, handing it this object's address as the callback's
 * data.
 */
#include "ui/web/PageTimer.h"

#include <emscripten/eventloop.h>

namespace ui::web {

void PageTimer::start(int intervalMs)
{
    // A restart would otherwise lose the old id and leave it ticking.
    stop();
    interval_ = emscripten_set_interval(
        [](void* timer) {
            auto& self = *static_cast<PageTimer*>(timer);
            if (self.onTick)
                self.onTick();
        },
        intervalMs, this);
}

void PageTimer::stop()
{
    if (interval_)
        emscripten_clear_interval(interval_);
    interval_ = 0;
}

} // namespace ui::web
