#pragma once

#include "runtime/Scheme.h"

namespace ui {

// THIWinTools, for the one thing this program asks of it: keeping the window
// whose handle it reads above all others (anything but the integer 0) or not,
// without moving or resizing it; the window is activated too, at once when
// it is shown, otherwise as it shows.
class THIWinTools : public rt::Element {
public:
    const rt::EventInput doStayOnTop{[this](rt::TData on) { stayOnTop(on.truth()); }};
    rt::DataInput handle;

private:
    void stayOnTop(bool on);
};

} // namespace ui
