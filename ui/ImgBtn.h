#pragma once

#include "runtime/Scheme.h"
#include "ui/Control.h"
#include "ui/Scene.h"

#include <memory>
#include <string>

namespace ui {

// What the rules of THIImgBtn need of a picture button. Made on a surface, it
// is a picture of its window's scene (ui/Scene.h), which draws it, cuts its
// shape and lets the mouse through where the button is not; whatever stands
// for it calls THIImgBtn::userClicked() once for every click of the user on
// the button's shape.
class ImgBtnControl {
public:
    virtual ~ImgBtnControl() = default;
    virtual void setVisible(bool visible) = 0;
};

// THIImgBtn: one picture from the program's bitmap resources, drawn unscaled
// and opaquely at the top left corner of the button's rectangle, the same in
// every state.
//   Plain: a picture only. It takes no focus and the mouse passes through it
//     to whatever lies below; onClick never fires.
//   Shaped: the button's shape is cut from its picture: pixels of the colour
//     of the picture's top left pixel, and whatever of the rectangle the
//     picture does not cover, are not part of it. A click there reaches what
//     lies below; a click on the rest fires onClick once, with no value.
//     It takes no focus either.
class THIImgBtn : public rt::Element {
public:
    enum class Mode { Plain, Shaped };

    struct Settings {
        Rect rect{};
        std::string picture{}; // resource name, "BITMAP16"
        Mode mode = Mode::Plain;
        bool visible = false;
        std::string name{}; // what assistive tools call it ("сегмент A")
    };

    // Creates the control on the surface, through its toolkit.
    THIImgBtn(Surface& parent, const Settings& settings);
    // The rules on a control made elsewhere; shows or hides it as the
    // settings say.
    THIImgBtn(std::unique_ptr<ImgBtnControl> control, const Settings& settings);
    ~THIImgBtn() override;

    // Shown for anything but the integer 0, hidden for 0; at once.
    const rt::EventInput doVisible{[this](rt::TData visible) { setVisible(visible.truth()); }};
    rt::EventOutput onClick;

    // The user clicked the button (see ImgBtnControl); a plain one ignores it.
    void userClicked();

    ImgBtnControl& control() const { return *control_; }
    // The picture in its window's scene; null for one made on a control.
    const DrawnPicture* drawn() const;

private:
    void setVisible(bool visible);

    std::unique_ptr<ImgBtnControl> control_;
    Mode mode_;
};

} // namespace ui
