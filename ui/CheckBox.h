#pragma once

#include "runtime/Scheme.h"
#include "ui/Control.h"

#include <memory>

namespace ui {

// THICheckBox. Setting the state from the scheme fires onCheck with the new
// state (1 or 0) always, also when it did not change, and never onClick. A
// user click toggles the box and fires onCheck, then onClick, each with the
// new state.
class THICheckBox : public rt::Element {
public:
    struct Settings {
        Rect rect;
        std::string caption; // UTF-8
        bool checked = false;
        Colour colour = Colour::ButtonFace;
        Font font;
    };

    THICheckBox(Surface& parent, const Settings& settings);
    ~THICheckBox() override;

    // Checked for anything but the integer 0.
    const rt::EventInput doCheck{[this](rt::TData state) { setChecked(state.truth()); }};
    rt::EventOutput onCheck;
    rt::EventOutput onClick;
    // 1 when checked, 0 when not.
    const rt::DataOutput checked{[this] { return std::optional<rt::TData>(isChecked() ? 1 : 0); }};

    struct Native;
    Native& native() const { return *native_; }

private:
    void setChecked(bool on);
    bool isChecked() const;
    void userClicked();

    std::unique_ptr<Native> native_;
};

} // namespace ui
