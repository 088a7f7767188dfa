#pragma once

#include <algorithm>

namespace ui::web {

// The wheel over a scroll bar as Qt's bars take it: a notch (120 units of
// turn) moves three lines; turns smaller than a notch add up until they make
// a whole position, and a turn the other way drops what was left; no turn
// moves more than a page. A positive turn is towards the maximum.
class WheelSteps {
public:
    static constexpr int notch = 120;
    static constexpr int linesPerNotch = 3;

    WheelSteps(int line, int page) : line_(line), page_(page) {}

    // The positions this turn moves the bar by.
    int turn(int units)
    {
        const long long turned = static_cast<long long>(units) * linesPerNotch * line_;
        if ((left_ < 0 && turned > 0) || (left_ > 0 && turned < 0))
            left_ = 0;
        left_ += turned;
        const long long whole = left_ / notch;
        left_ -= whole * notch;
        return static_cast<int>(std::clamp<long long>(whole, -page_, page_));
    }

private:
    int line_;
    int page_;
    long long left_ = 0; // what was turned but not yet moved, in 1/120 of a position
};

} // namespace ui::web
