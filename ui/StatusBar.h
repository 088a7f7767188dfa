#pragma once

#include "runtime/Scheme.h"
#include "ui/MainForm.h"

#include <memory>

namespace ui {

// THIStatusBar in simple mode: one centred text, no panels, no size grip.
// It is added along the bottom edge of its window, which keeps its client
// area and grows downwards by the bar's height.
class THIStatusBar : public rt::Element {
public:
    struct Settings {
        std::string text; // UTF-8
    };

    THIStatusBar(THIMainForm& form, const Settings& settings);
    ~THIStatusBar() override;

    struct Native;
    Native& native() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
};

} // namespace ui
