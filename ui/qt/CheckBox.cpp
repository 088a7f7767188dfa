/*
 * Builds a QCheckBox on the client area from the element's settings and returns it wrapped in a
 * Box, whose destructor deletes the widget. The click handler holds the element by reference, so
 * the element must outlive the widget.
 */
#include "ui/qt/Controls.h"
#include "ui/qt/FontForText.h"
#include "ui/qt/Makers.h"
#include "ui/qt/Style.h"

namespace ui::qt {

std::unique_ptr<CheckBoxControl> makeCheckBox(QWidget* client, const Rect& place, const THICheckBox::Settings& settings,
                                              THICheckBox& element)
{
    auto* box = new QCheckBox(client);
    const QString caption = QString::fromStdString(settings.caption);
    box->setText(caption);
    box->setAccessibleName(QString::fromStdString(settings.accessibleName()));
    // The font is chosen for this caption alone; another caption would need the choice made again.
    box->setFont(fontForText(fontOf(settings.font), caption));
    paintBackground(box, settings.colour);
    qt::place(box, place);
    // clicked() comes from the user only (mouse or space bar), after the toggle.
    QObject::connect(box, &QCheckBox::clicked, box, [&element] { element.userClicked(); });
    box->show();
    return std::make_unique<Box>(box);
}

} // namespace ui::qt
