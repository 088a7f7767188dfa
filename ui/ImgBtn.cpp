/*
 * Puts a button's picture into its window's scene and applies the mode's click rule. THIImgBtn's
 * surface constructor builds a DrawnButton, hands it to the general constructor, then connects the
 * picture's click to userClicked().
 */
#include "ui/ImgBtn.h"

#include "ui/Scene.h"
#include "ui/Surface.h"
#include "ui/Toolkit.h"

namespace ui {

namespace {

// A picture of the window's scene.
class DrawnButton final : public ImgBtnControl {
public:
    DrawnButton(Scene& scene, DrawnPicture picture) : scene_(scene), picture(std::move(picture))
    {
        // The parameter has been moved from, so the member is registered: the scene keeps its
        // address until the destructor removes it. It goes in hidden; the THIImgBtn constructor
        // then applies the visible setting.
        scene_.add(this->picture);
    }
    ~DrawnButton() override { scene_.remove(picture); }
    void setVisible(bool visible) override { scene_.setVisible(picture, visible); }

private:
    Scene& scene_;

public:
    DrawnPicture picture;
};

std::unique_ptr<DrawnButton> drawnOn(Surface& parent, const THIImgBtn::Settings& settings)
{
    return std::make_unique<DrawnButton>(parent.scene(),
                                         DrawnPicture{.place = parent.place(settings.rect),
                                                      .bitmap = parent.toolkit().bitmap(settings.picture),
                                                      .shaped = settings.mode == THIImgBtn::Mode::Shaped,
                                                      .name = settings.name});
}

} // namespace

THIImgBtn::THIImgBtn(Surface& parent, const Settings& settings) : THIImgBtn(drawnOn(parent, settings), settings)
{
    // The cast holds because this constructor delegated with drawnOn's result.
    static_cast<DrawnButton&>(*control_).picture.clicked = [this] { userClicked(); };
}

THIImgBtn::THIImgBtn(std::unique_ptr<ImgBtnControl> control, const Settings& settings)
    : control_(std::move(control)), mode_(settings.mode)
{
    control_->setVisible(settings.visible);
}

THIImgBtn::~THIImgBtn() = default;

const DrawnPicture* THIImgBtn::drawn() const
{
    // A control made elsewhere is no DrawnButton, so the cast yields null.
    const auto* button = dynamic_cast<const DrawnButton*>(control_.get());
    return button ? &button->picture : nullptr;
}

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
