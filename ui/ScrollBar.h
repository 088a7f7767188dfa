#pragma once

#include "runtime/Scheme.h"
#include "ui/Control.h"

#include <memory>

namespace ui {

// A scroll action of the user. Up and Down are towards the minimum and the
// maximum, whichever way the bar stands.
enum class ScrollAction {
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    Top,
    Bottom,
    Track, // the thumb dragged (or the wheel turned) to a position
    End,   // the mouse let go of the bar after an arrow, page or thumb scroll
};

// What the rules of THIScrollBar need of a real scroll bar. The realisation
// sets up its range from the settings (positions minimum to maximum, the
// thumb standing for one page). setPosition is the program's own, gets a
// position within the range and must never come back as a scroll action.
// The realisation calls THIScrollBar::userScrolled() for every scroll action
// of the user, mouse, wheel or keyboard, and leaves it to the rules to move
// the thumb: it does not step the position itself, or lets the rules' setting
// stand over its own.
class ScrollBarControl {
public:
    virtual ~ScrollBarControl() = default;
    virtual int position() const = 0;
    virtual void setPosition(int position) = 0;
};

// THIScrollBar: positions minimum to maximum, the thumb standing for one
// page. Every scroll action of the user (a line or page step by mouse or
// keyboard, each move of a dragged thumb) moves the position by its step,
// clamped to the range, and fires onPosition with the new position; so does
// the end of every mouse scroll (the release of an arrow, a page area or the
// thumb), repeating the position. A dragged thumb (or the wheel) that leaves
// the position as it is fires nothing, so a drag reports each new position
// once and the release once. Setting the position from the scheme
// clamps it and fires nothing. Takes the keyboard focus by Tab and by click.
class THIScrollBar : public rt::Element {
public:
    struct Settings {
        Rect rect{};
        Colour colour = Colour::ButtonHighlight;
        bool vertical = true;
        int minimum = 0;
        int maximum = 255; // the highest position, not counting the page
        int page = 32;
        int line = 1;
        int position = 0;
        std::string name{}; // what assistive tools call it (UTF-8)
    };

    // Creates the control on the surface, through its toolkit.
    THIScrollBar(Surface& parent, const Settings& settings);
    // The rules on a control made elsewhere; sets its position from the
    // settings, clamped.
    THIScrollBar(std::unique_ptr<ScrollBarControl> control, const Settings& settings);
    ~THIScrollBar() override;

    const rt::EventInput doPosition{[this](rt::TData position) { setPosition(position.toInt()); }};
    rt::EventOutput onPosition;

    // The user scrolled (see ScrollBarControl). trackPosition is where the
    // thumb was dragged to, for Track only.
    void userScrolled(ScrollAction action, int trackPosition = 0);

    ScrollBarControl& control() const { return *control_; }

private:
    void setPosition(int position);
    int clamped(long long position) const;

    std::unique_ptr<ScrollBarControl> control_;
    int minimum_;
    int maximum_;
    int page_;
    int line_;
};

} // namespace ui
