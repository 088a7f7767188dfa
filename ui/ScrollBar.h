#pragma once

#include "runtime/Scheme.h"
#include "ui/Control.h"

#include <memory>

namespace ui {

// THIScrollBar: positions minimum to maximum, the thumb standing for one
// page. Every scroll action of the user (a line or page step by mouse or
// keyboard, each move of a dragged thumb) fires onPosition with the new
// position, and so does the end of every mouse scroll (the release of an
// arrow, a page area or the thumb), repeating the position. Setting the
// position from the scheme clamps it and fires nothing. Takes the keyboard
// focus by Tab and by click.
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
    };

    THIScrollBar(Surface& parent, const Settings& settings);
    ~THIScrollBar() override;

    const rt::EventInput doPosition{[this](rt::TData position) { setPosition(position.toInt()); }};
    rt::EventOutput onPosition;

    struct Native;
    Native& native() const { return *native_; }

private:
    void setPosition(int position);
    int currentPosition() const;

    std::unique_ptr<Native> native_;
};

} // namespace ui
