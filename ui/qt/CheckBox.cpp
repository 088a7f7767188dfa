#include "ui/CheckBox.h"

#include "ui/qt/CheckBoxNative.h"
#include "ui/qt/Style.h"
#include "ui/qt/Surface.h"

namespace ui {

THICheckBox::THICheckBox(Surface& parent, const Settings& settings)
    : native_(std::make_unique<Native>(Native{new QCheckBox(parent.widget())}))
{
    QCheckBox* box = native_->box;
    box->setText(QString::fromStdString(settings.caption));
    box->setChecked(settings.checked);
    box->setFont(qt::fontOf(settings.font));
    qt::paintBackground(box, settings.colour);
    qt::place(box, settings.rect);
    // clicked() comes from the user only (mouse or space bar), after the toggle.
    QObject::connect(box, &QCheckBox::clicked, box, [this] { userClicked(); });
    box->show();
}

THICheckBox::~THICheckBox()
{
    delete native_->box;
}

void THICheckBox::setChecked(bool on)
{
    native_->box->setChecked(on);
    onCheck.fire(on ? 1 : 0);
}

bool THICheckBox::isChecked() const
{
    return native_->box->isChecked();
}

void THICheckBox::userClicked()
{
    const rt::TData state(isChecked() ? 1 : 0);
    onCheck.fire(state);
    onClick.fire(state);
}

} // namespace ui
