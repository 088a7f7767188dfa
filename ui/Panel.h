#pragma once

#include "runtime/Scheme.h"
#include "ui/Control.h"
#include "ui/Scene.h"
#include "ui/Surface.h"

namespace ui {

// THIPanel: a plain filled rectangle without border or caption, drawn by its
// window, visible from its creation. Its children are created on surface().
// It has no points.
class THIPanel : public rt::Element {
public:
    struct Settings {
        Rect rect;
        Colour colour = Colour::ButtonFace;
    };

    THIPanel(Surface& parent, const Settings& settings);
    ~THIPanel() override;

    // Where the panel's children are created.
    Surface& surface() { return surface_; }
    const DrawnFill& drawn() const { return fill_; }

private:
    Surface surface_;
    DrawnFill fill_;
};

} // namespace ui
