#pragma once

#include "runtime/Scheme.h"
#include "ui/Control.h"

#include <memory>
#include <string>

namespace ui {

// What the rules of THICheckBox need of a real check box. setChecked is the
// program's own and must never come back as a click. The realisation calls
// THICheckBox::userClicked() once for every click of the user (mouse or
// space bar) that toggled the box, after the box shows its new state.
class CheckBoxControl {
public:
    virtual ~CheckBoxControl() = default;
    virtual bool checked() const = 0;
    virtual void setChecked(bool on) = 0;
};

// THICheckBox. Setting the state from the scheme fires onCheck with the new
// state (1 or 0) always, also when it did not change, and never onClick. A
// user click toggles the box and fires onCheck, then onClick, each with the
// new state.
class THICheckBox : public rt::Element {
public:
    struct Settings {
        Rect rect{};
        std::string caption{}; // UTF-8
        bool checked = false;
        Colour colour = Colour::ButtonFace;
        Font font{};
        std::string name{}; // what assistive tools call a box whose caption says nothing (UTF-8)

        // What assistive tools call the box: its name, or else its caption.
        const std::string& accessibleName() const { return name.empty() ? caption : name; }
    };

    // Creates the control on the surface, through its toolkit.
    THICheckBox(Surface& parent, const Settings& settings);
    // The rules on a control made elsewhere; sets its state from the settings.
    THICheckBox(std::unique_ptr<CheckBoxControl> control, const Settings& settings);
    ~THICheckBox() override;

    // Checked for anything but the integer 0.
    const rt::EventInput doCheck{[this](rt::TData state) { setChecked(state.truth()); }};
    rt::EventOutput onCheck;
    rt::EventOutput onClick;
    // 1 when checked, 0 when not.
    const rt::DataOutput checked{[this] { return std::optional<rt::TData>(isChecked() ? 1 : 0); }};

    // The user clicked the box (see CheckBoxControl).
    void userClicked();

    CheckBoxControl& control() const { return *control_; }

private:
    void setChecked(bool on);
    bool isChecked() const;

    std::unique_ptr<CheckBoxControl> control_;
};

} // namespace ui
