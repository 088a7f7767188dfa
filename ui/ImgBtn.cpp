#include "ui/ImgBtn.h"

namespace ui {

THIImgBtn::THIImgBtn(std::unique_ptr<ImgBtnControl> control, const Settings& settings)
    : control_(std::move(control)), mode_(settings.mode)
{
    control_->setVisible(settings.visible);
}

THIImgBtn::~THIImgBtn() = default;

void THIImgBtn::setVisible(bool visible)
{
    control_->setVisible(visible);
}

void THIImgBtn::userClicked()
{
    if (mode_ == Mode::Shaped)
        onClick.fire();
}

} // namespace ui
