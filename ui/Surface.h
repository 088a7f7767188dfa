#pragma once

#include "ui/Control.h"

namespace ui {

class FormControl;
class Scene;
class Toolkit;

// Where controls are created: the client area of a window, or an area of
// another surface (a panel), which has no window of its own. Native controls
// made on an area stand on its window, moved by the area's corner; drawn
// items go to the window's scene.
class Surface {
public:
    Surface(Toolkit& toolkit, FormControl& window, Scene& scene) : toolkit_(toolkit), window_(window), scene_(scene) {}
    Surface(const Surface& host, const Rect& area)
        : toolkit_(host.toolkit_), window_(host.window_),
          scene_(host.scene_), origin_{host.origin_.x + area.left, host.origin_.y + area.top}
    {
    }
    Surface& operator=(const Surface&) = delete;

    Toolkit& toolkit() const { return toolkit_; }
    FormControl& window() const { return window_; }
    Scene& scene() const { return scene_; }
    // A rectangle given on this surface, in its window's client coordinates.
    Rect place(const Rect& rect) const
    {
        return {origin_.x + rect.left, origin_.y + rect.top, rect.width, rect.height};
    }

private:
    Toolkit& toolkit_;
    FormControl& window_;
    Scene& scene_;
    Point origin_{};
};

} // namespace ui
