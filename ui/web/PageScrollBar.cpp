/*
 * Draws a scroll bar on the window's canvas and turns pointer, wheel and key events on a
 * transparent element above it into scroll actions. A press fixes the held part, which governs
 * drags and timed repeats until the release. User input does not change the position here: it goes
 * to the element through userScrolled, and the bar moves only when setPosition is called, which
 * also asks for the repaint. The form is given a reference to the bar and the callbacks capture
 * its address, so the bar registers itself when built and unregisters before it goes.
 */
#include "ui/web/PageScrollBar.h"

#include "ui/web/PageTimer.h"
#include "ui/web/ScrollBarGeometry.h"
#include "ui/web/WheelSteps.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

namespace ui::web {

// Each shape one call into the page.
// clang-format off
EM_JS(void, bar_box, (EM_VAL context, int x, int y, int width, int height, const char* colour, bool raised), {
    const canvas = Emval.toValue(context);
    canvas.fillStyle = UTF8ToString(colour);
    canvas.fillRect(x, y, width, height);
    if (raised) {
        canvas.strokeStyle = "#808080";
        // The half pixel puts a stroke one unit wide on whole pixels, and the size less one keeps
        // it inside the filled box.
        canvas.strokeRect(x + 0.5, y + 0.5, width - 1, height - 1);
    }
});

// Without beginPath the corners would join the path of the triangles drawn before, and fill would
// paint those again.
EM_JS(void, bar_triangle, (EM_VAL context, double x1, double y1, double x2, double y2, double x3, double y3), {
    const canvas = Emval.toValue(context);
    canvas.fillStyle = "#000000";
    canvas.beginPath();
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
    canvas.lineTo(x3, y3);
    canvas.fill();
});
// clang-format on

namespace {

// The system's delays for a held arrow or trough.
constexpr int firstRepeatMs = 350;
constexpr int repeatMs = 50;

class PageScrollBar final : public ScrollBarControl, public CanvasOverlay {
public:
    // The element is a transparent box over the bar's place on the window's
    // canvas: it takes the focus, the pointer and the keys, and tells
    // assistive tools what the bar is.
    PageScrollBar(PageForm& form, const Rect& place, const THIScrollBar::Settings& settings, THIScrollBar& element)
        : element_(element), form_(form), place_(place),
          bar_(makeElement("div", Css().place(place),
                           {{"tabindex", "0"},
                            {"role", "scrollbar"},
                            {"aria-orientation", settings.vertical ? "vertical" : "horizontal"},
                            {"aria-label", settings.name}},
                           form.box())),
          vertical_(settings.vertical), geometry_{.length = settings.vertical ? place.height : place.width,
                                                  .thickness = settings.vertical ? place.width : place.height,
                                                  .minimum = settings.minimum,
                                                  .maximum = settings.maximum,
                                                  .page = settings.page},
          position_(settings.position), wheel_(settings.line, settings.page)
    {
        repeat_.onTick = [this] { repeat(); };
        events_ = std::make_unique<Listener>(
            bar_,
            std::initializer_list<EventKind>{EventKind::PointerDown, EventKind::PointerMove, EventKind::PointerUp,
                                             EventKind::PointerCancel, EventKind::Wheel, EventKind::KeyDown},
            [this](const DomEvent& event) { return handle(event); });
        // Last, as the form may call place() and draw() from here on and both need the members
        // set.
        form_.addOverlay(*this);
    }
    ~PageScrollBar() override
    {
        form_.removeOverlay(*this);
        bar_.call<void>("remove");
    }

    Rect place() const override { return place_; }

    void draw(const val& context) override
    {
        const int arrow = geometry_.arrow();
        // The trough is painted over the whole length first; the arrows and the thumb then cover
        // their parts of it, so the order matters.
        box(context, 0, geometry_.length, "#f4f4f4", false);
        box(context, 0, arrow, "#e0e0e0", true);
        box(context, geometry_.length - arrow, arrow, "#e0e0e0", true);
        triangle(context, 0, true);
        triangle(context, geometry_.length - arrow, false);
        box(context, geometry_.thumbStart(position_), geometry_.thumbLength(), "#c8c8c8", true);
    }

    int position() const override { return position_; }
    // The rules set the position again as the window starts; one already
    // drawn and announced is left as it is, and one drawn already is not
    // drawn again.
    void setPosition(int position) override
    {
        // The first call goes on even when the position equals the one from the settings, because
        // aria-valuenow has not been set yet.
        if (position == position_ && announced_)
            return;
        const bool moved = position != position_;
        // Stored before the repaint is asked for, as draw() places the thumb from it.
        position_ = position;
        if (moved)
            form_.repaint(place_);
        setAttribute(bar_, "aria-valuenow", std::to_string(position));
        announced_ = true;
    }

private:
    // The geometry counts from 0 at the bar's own start, so the event's coordinates are taken as
    // relative to the element, not to the window.
    int along(const DomEvent& event) const { return vertical_ ? event.y : event.x; }

    bool handle(const DomEvent& event)
    {
        switch (event.kind) {
        case EventKind::PointerDown:
            bar_.call<void>("focus");
            press(along(event));
            return true;
        case EventKind::PointerMove:
            // Kept up to date whatever part is held, as repeat() compares it with the thumb while
            // the trough is pressed.
            pointer_ = along(event);
            if (held_ == ScrollPart::Thumb) {
                // Taking off the grab distance keeps the same point of the thumb under the
                // pointer. Moves too small to change the position send nothing.
                const int position = geometry_.positionAt(pointer_ - grab_);
                if (position != position_)
                    element_.userScrolled(ScrollAction::Track, position);
            }
            return false;
        case EventKind::PointerUp:
        case EventKind::PointerCancel:
            // A release with no press before it sends no End. A cancelled pointer ends the hold as
            // a release does, or the timer would go on scrolling.
            if (held_) {
                held_.reset();
                repeat_.stop();
                element_.userScrolled(ScrollAction::End);
            }
            return false;
        case EventKind::Wheel:
            // A turn that gives zero steps sends nothing; otherwise the target is counted from the
            // current position.
            if (const int steps = wheel_.turn(event.wheel))
                element_.userScrolled(ScrollAction::Track, position_ + steps);
            return true;
        case EventKind::KeyDown:
            return key(event.key);
        default:
            return false;
        }
    }

    void press(int at)
    {
        pointer_ = at;
        // Decided once per press: an arrow goes on repeating even if the pointer slides off it.
        held_ = geometry_.partAt(at, position_);
        if (*held_ == ScrollPart::Thumb) {
            // For a bar 200 long and 16 thick, range 0 to 100 and page 10, the thumb is 15 long
            // and starts at 93 for position 50. A press at 100 stores 7; a move to 110 then asks
            // for a thumb start of 103, which is position 57.
            grab_ = at - geometry_.thumbStart(position_);
            return;
        }
        // The first step comes at once, the next after the longer delay. A thumb press has
        // returned above and starts no timer.
        step(*held_);
        repeat_.start(firstRepeatMs);
    }

    void repeat()
    {
        // Replaces the longer first interval with the short one. It comes before the step, so that
        // a stop() called during the step is not undone by a later start.
        repeat_.start(repeatMs);
        if (!held_)
            return;
        // The trough pages on only while the thumb has not reached the pointer.
        if ((*held_ == ScrollPart::PageUp || *held_ == ScrollPart::PageDown)
            && geometry_.partAt(pointer_, position_) != *held_)
            return;
        // While the trough is held and the thumb covers the pointer, this is skipped but the timer
        // runs on, so paging resumes if the pointer moves further the same way.
        step(*held_);
    }

    void step(ScrollPart part)
    {
        switch (part) {
        case ScrollPart::LineUp:
            element_.userScrolled(ScrollAction::LineUp);
            break;
        case ScrollPart::PageUp:
            element_.userScrolled(ScrollAction::PageUp);
            break;
        case ScrollPart::PageDown:
            element_.userScrolled(ScrollAction::PageDown);
            break;
        case ScrollPart::LineDown:
            element_.userScrolled(ScrollAction::LineDown);
            break;
        // A held thumb follows the pointer in handle(), so it has no step of its own.
        case ScrollPart::Thumb:
            break;
        }
    }

    // Both pairs of arrow keys work whichever way the bar lies. The result tells whether the key
    // was one the bar uses.
    bool key(Key key)
    {
        switch (key) {
        case Key::Up:
        case Key::Left:
            element_.userScrolled(ScrollAction::LineUp);
            return true;
        case Key::Down:
        case Key::Right:
            element_.userScrolled(ScrollAction::LineDown);
            return true;
        case Key::PageUp:
            element_.userScrolled(ScrollAction::PageUp);
            return true;
        case Key::PageDown:
            element_.userScrolled(ScrollAction::PageDown);
            return true;
        case Key::Home:
            element_.userScrolled(ScrollAction::Top);
            return true;
        case Key::End:
            element_.userScrolled(ScrollAction::Bottom);
            return true;
        case Key::Other:
            return false;
        }
        return false;
    }

    // A rectangle given along and across the bar.
    void box(const val& context, int along, int length, const char* colour, bool raised) const
    {
        // For a vertical bar at left 300, top 20, a part starting 16 along is drawn at x 300, y
        // 36.
        const int x = place_.left + (vertical_ ? 0 : along);
        const int y = place_.top + (vertical_ ? along : 0);
        const int width = vertical_ ? geometry_.thickness : length;
        const int height = vertical_ ? length : geometry_.thickness;
        bar_box(context.as_handle(), x, y, width, height, colour, raised);
    }

    // An arrow's triangle in the middle of its box, pointing up (or left)
    // or down (or right).
    void triangle(const val& context, int along, bool towardsMinimum) const
    {
        const double middleAlong = along + geometry_.arrow() / 2.0;
        const double middleAcross = geometry_.thickness / 2.0;
        const double size = geometry_.thickness / 4.0;
        // The tip and the base lie equally far from the middle, on opposite sides. With a
        // thickness and an arrow box of 16, the up arrow at 0 has its tip at 6 along and its base
        // at 10, reaching from 4 to 12 across.
        const double tip = towardsMinimum ? -size / 2 : size / 2;
        auto x = [&](double a, double c) { return place_.left + (vertical_ ? c : a); };
        auto y = [&](double a, double c) { return place_.top + (vertical_ ? a : c); };
        bar_triangle(context.as_handle(), x(middleAlong + tip, middleAcross), y(middleAlong + tip, middleAcross),
                     x(middleAlong - tip, middleAcross - size), y(middleAlong - tip, middleAcross - size),
                     x(middleAlong - tip, middleAcross + size), y(middleAlong - tip, middleAcross + size));
    }

    THIScrollBar& element_;
    PageForm& form_;
    Rect place_;
    val bar_;
    bool vertical_;
    ScrollBarGeometry geometry_;
    int position_;
    bool announced_ = false; // aria-valuenow set
    WheelSteps wheel_;
    // Empty while nothing is pressed.
    std::optional<ScrollPart> held_;
    int pointer_ = 0;
    // Distance from the thumb's start to the press; it has a meaning only while the thumb is held.
    int grab_ = 0;
    PageTimer repeat_;
    // Declared after the members its handler uses, so it is destroyed before them.
    std::unique_ptr<Listener> events_;
};

} // namespace

// The bar keeps references to the form and the element, so both must outlive it.
std::unique_ptr<ScrollBarControl> makeScrollBar(PageForm& form, const Rect& place,
                                                const THIScrollBar::Settings& settings, THIScrollBar& element)
{
    return std::make_unique<PageScrollBar>(form, place, settings, element);
}

} // namespace ui::web
