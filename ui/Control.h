#pragma once

#include <string>

// What a scheme says about a control, in the toolkit's absence: where it
// stands, its colour and its font. The realisation (ui/qt/) turns these into
// real controls.
namespace ui {

// Pixels, relative to the client area of the surface the control stands on.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class Colour {
    ButtonFace,      // the system's button face
    Window,          // the system's window background (edit fields, memos)
    ButtonHighlight, // the system's button highlight
    Black,
};

struct Font {
    std::string family = "MS Sans Serif";
    int points = 8;
    bool bold = false;
    bool cyrillic = false; // the Cyrillic character set; otherwise the default one
};

// Where controls are created: a window's client area or a panel. Defined by
// the realisation; schemes only pass it along.
class Surface;

} // namespace ui
