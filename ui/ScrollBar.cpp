#include "ui/ScrollBar.h"

#include <algorithm>

namespace ui {

THIScrollBar::THIScrollBar(std::unique_ptr<ScrollBarControl> control, const Settings& settings)
    : control_(std::move(control)), minimum_(settings.minimum), maximum_(std::max(settings.minimum, settings.maximum)),
      page_(settings.page), line_(settings.line)
{
    control_->setPosition(clamped(settings.position));
}

THIScrollBar::~THIScrollBar() = default;

int THIScrollBar::clamped(long long position) const
{
    return static_cast<int>(std::clamp<long long>(position, minimum_, maximum_));
}

void THIScrollBar::setPosition(int position)
{
    control_->setPosition(clamped(position));
}

void THIScrollBar::userScrolled(ScrollAction action, int trackPosition)
{
    // Wide enough that no step overflows before it is clamped.
    const long long from = control_->position();
    long long to = from;
    switch (action) {
    case ScrollAction::LineUp:
        to = from - line_;
        break;
    case ScrollAction::LineDown:
        to = from + line_;
        break;
    case ScrollAction::PageUp:
        to = from - page_;
        break;
    case ScrollAction::PageDown:
        to = from + page_;
        break;
    case ScrollAction::Top:
        to = minimum_;
        break;
    case ScrollAction::Bottom:
        to = maximum_;
        break;
    case ScrollAction::Track:
        // Windows repeats where the thumb was let go before the end of the
        // scroll; a track that leaves the thumb where it stands is no move.
        if (clamped(trackPosition) == from)
            return;
        to = trackPosition;
        break;
    case ScrollAction::End:
        onPosition.fire(static_cast<int>(from));
        return;
    }
    const int position = clamped(to);
    control_->setPosition(position);
    onPosition.fire(position);
}

} // namespace ui
