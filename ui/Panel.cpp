/*
 * Registers the panel's fill with its surface's scene, and removes it in the destructor.
 */
#include "ui/Panel.h"

namespace ui {

THIPanel::THIPanel(Surface& parent, const Settings& settings)
    : surface_(parent, settings.rect), fill_{parent.place(settings.rect), settings.colour}
{
    surface_.scene().add(fill_);
}

THIPanel::~THIPanel()
{
    surface_.scene().remove(fill_);
}

} // namespace ui
