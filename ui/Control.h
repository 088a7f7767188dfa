#pragma once

#include <algorithm>
#include <string>

// What a scheme says about a control, in the toolkit's absence: where it
// stands, its colour and its font. A realisation (ui/Toolkit.h) turns these
// into real controls.
namespace ui {

// Pixels, relative to the client area of the surface the control stands on.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
    bool meets(const Rect& other) const
    {
        return left < other.left + other.width && other.left < left + width && top < other.top + other.height
            && other.top < top + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The smallest rectangle that holds both.
inline Rect unite(const Rect& a, const Rect& b)
{
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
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

    // A fixed-pitch family: its stand-in, where the system lacks it, must be
    // fixed-pitch too.
    bool fixedPitch() const { return family == "Consolas"; }
};

// Where controls are created: a window's client area or a panel (ui/Surface.h).
class Surface;

} // namespace ui
