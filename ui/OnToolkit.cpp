// The kinds with a native control, made through their surface's toolkit. The
// toolkit keeps the element to report to; it calls it only once the control
// stands (see Toolkit).
#include "ui/Surface.h"
#include "ui/Toolkit.h"

namespace ui {

THIEdit::THIEdit(Surface& parent, const Settings& settings)
    : THIEdit(parent.toolkit().edit(parent, settings, *this), settings)
{
}

THIMemo::THIMemo(Surface& parent, const Settings& settings)
    : THIMemo(parent.toolkit().memo(parent, settings, *this), settings)
{
}

THICheckBox::THICheckBox(Surface& parent, const Settings& settings)
    : THICheckBox(parent.toolkit().checkBox(parent, settings, *this), settings)
{
}

THIScrollBar::THIScrollBar(Surface& parent, const Settings& settings)
    : THIScrollBar(parent.toolkit().scrollBar(parent, settings, *this), settings)
{
}

rt::ClockFactory clocksOf(Toolkit& toolkit)
{
    return [&toolkit] { return toolkit.timer(); };
}

} // namespace ui
