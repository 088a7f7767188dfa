#pragma once

#include "runtime/IntervalClock.h"

namespace ui {

// Timers whose ticks arrive through the window system's message loop.
rt::ClockFactory windowTimers();

} // namespace ui
