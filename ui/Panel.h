#pragma once

#include "runtime/Scheme.h"
#include "ui/Control.h"

#include <memory>

namespace ui {

// THIPanel: a plain filled rectangle without border or caption, visible from
// its creation. Its children are created on surface(). It has no points.
class THIPanel : public rt::Element {
public:
    struct Settings {
        Rect rect;
        Colour colour = Colour::ButtonFace;
    };

    THIPanel(Surface& parent, const Settings& settings);
    ~THIPanel() override;

    // Where the panel's children are created.
    Surface& surface() const;

    struct Native;
    Native& native() const { return *native_; }

private:
    std::unique_ptr<Native> native_;
};

} // namespace ui
