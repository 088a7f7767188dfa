#pragma once

#include "runtime/IntervalClock.h"
#include "ui/win32/Windows.h"

#include <memory>

namespace ui::win32 {

// A thread timer without a window: its ticks come as WM_TIMER through the
// message loop.
std::unique_ptr<rt::IntervalClock> windowTimer();

} // namespace ui::win32
