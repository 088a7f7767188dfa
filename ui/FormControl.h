#pragma once

#include "ui/Control.h"

namespace ui {

// What the rules of THIMainForm need of a real top-level window: fixed size,
// minimize and close but no maximize, made hidden, its client area as large
// as the settings say. Its client area draws the form's scene and passes it
// the left mouse button (Scene::press, Scene::release).
class FormControl {
public:
    virtual ~FormControl() = default;
    // The area of the screen the window is centred on.
    virtual Rect screen() const = 0;
    // The window's outer size, its frame included, as far as it is known
    // before it shows.
    virtual Size outerSize() const = 0;
    // Moves the outer top left corner there.
    virtual void moveTo(Point outerTopLeft) = 0;
    // Keeps the client area as it is and fixes the window's size to it plus
    // that height below it.
    virtual void reserveBelow(int height) = 0;
    // Shows the window, active.
    virtual void show() = 0;
    // Keeps the window above all others or not, without moving or resizing it.
    virtual void setStayOnTop(bool on) = 0;
    // Brings the shown window to the front, active.
    virtual void activate() = 0;
    // That rectangle of the client area is to be drawn again. A hidden
    // window may wait: it is drawn whole when it shows.
    virtual void repaint(const Rect& area) = 0;
};

} // namespace ui
