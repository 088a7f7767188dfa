#pragma once

namespace ui {

// What THIStatusBar needs of a real status bar: one centred text, no
// panels, no size grip, along the bottom edge of its window and as wide as
// it, kept there.
class StatusBarControl {
public:
    virtual ~StatusBarControl() = default;
    virtual int height() const = 0;
};

} // namespace ui
