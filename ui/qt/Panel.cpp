/*
 * Builds a panel as a child widget of its parent surface's widget, with a surface of its own to
 * place controls on.
 */
#include "ui/Panel.h"

#include "ui/qt/PanelNative.h"
#include "ui/qt/Style.h"

namespace ui {

THIPanel::THIPanel(Surface& parent, const Settings& settings)
{
    auto* panel = new QWidget(parent.widget());
    native_ = std::make_unique<Native>(Native{panel, Surface(panel)});
    qt::paintBackground(panel, settings.colour);
    qt::place(panel, settings.rect);
    // Qt leaves a child hidden when it is added to a parent already shown.
    panel->show();
}

THIPanel::~THIPanel()
{
    delete native_->panel.data();
}

Surface& THIPanel::surface() const
{
    return native_->surface;
}

} // namespace ui
