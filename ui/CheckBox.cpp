/*
 * Passes state between the scheme and the control, firing the outputs after the control holds the
 * new state.
 */
#include "ui/CheckBox.h"

namespace ui {

THICheckBox::THICheckBox(std::unique_ptr<CheckBoxControl> control, const Settings& settings)
    : control_(std::move(control))
{
    control_->setChecked(settings.checked);
}

THICheckBox::~THICheckBox() = default;

void THICheckBox::setChecked(bool on)
{
    control_->setChecked(on);
    onCheck.fire(on ? 1 : 0);
}

bool THICheckBox::isChecked() const
{
    return control_->checked();
}

void THICheckBox::userClicked()
{
    // Read once, so both outputs carry the same state.
    const rt::TData state(isChecked() ? 1 : 0);
    onCheck.fire(state);
    onClick.fire(state);
}

} // namespace ui
