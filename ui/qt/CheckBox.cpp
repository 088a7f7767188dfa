#include "ui/CheckBox.h"

#include "ui/qt/CheckBoxNative.h"
#include "ui/qt/Style.h"
#include "ui/qt/Surface.h"

namespace ui {

namespace {

std::unique_ptr<THICheckBox::Native> makeBox(Surface& parent, const THICheckBox::Settings& settings)
{
    auto* box = new QCheckBox(parent.widget());
    box->setText(QString::fromStdString(settings.caption));
    box->setFont(qt::fontOf(settings.font));
    qt::paintBackground(box, settings.colour);
    qt::place(box, settings.rect);
    return std::make_unique<THICheckBox::Native>(box);
}

} // namespace

THICheckBox::THICheckBox(Surface& parent, const Settings& settings)
    : THICheckBox(makeBox(parent, settings), settings)
{
    QCheckBox* box = native().box;
    // clicked() comes from the user only (mouse or space bar), after the toggle.
    QObject::connect(box, &QCheckBox::clicked, box, [this] { userClicked(); });
    box->show();
}

THICheckBox::Native& THICheckBox::native() const
{
    return static_cast<Native&>(*control_);
}

} // namespace ui
