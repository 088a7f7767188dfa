#pragma once

#include "runtime/Scheme.h"
#include "ui/MainForm.h"
#include "ui/StatusBarControl.h"

#include <memory>

namespace ui {

// THIStatusBar in simple mode. The window keeps its client area and grows
// downwards by the bar's height.
class THIStatusBar : public rt::Element {
public:
    struct Settings {
        std::string text; // UTF-8
    };

    THIStatusBar(THIMainForm& form, const Settings& settings);
    ~THIStatusBar() override;

    StatusBarControl& control() const { return *control_; }

private:
    std::unique_ptr<StatusBarControl> control_;
};

} // namespace ui
