#pragma once

#include "ui/win32/Windows.h"

#include <functional>
#include <string>
#include <vector>

namespace ui::win32 {

// A picture that its surface draws itself. Its place and shape are in the
// surface's client coordinates; a picture without a shape is plain: drawn,
// never hit.
struct Picture {
    RECT place{};
    HBITMAP bitmap = nullptr; // owned by whoever added the picture
    SIZE size{};
    HRGN shape = nullptr;     // owned likewise
    bool visible = false;
    std::function<void()> clicked;
};

// A caption that its surface draws itself: its background filled, its text
// laid out as a static control lays out its own. The mouse passes through it.
struct Caption {
    RECT place{};
    std::wstring text;
    HFONT font = nullptr;
    UINT format = 0;          // DT_LEFT, DT_CENTER or DT_RIGHT
    HBRUSH background = nullptr;
};

// A filled rectangle: a panel's background.
struct Fill {
    RECT place{};
    HBRUSH brush = nullptr;
};

// What a surface draws on itself instead of holding as child windows. The
// window has 17 panels, 144 pictures and 28 captions; as child windows each
// cost trips to the window manager to create, show and paint, which made up
// most of the program's start-up. They stack as child windows did: the first
// added lies on top of those added later, pictures lie on top of fills and
// captions on top of pictures, and every child window on top of them all.
class Drawings {
public:
    explicit Drawings(HWND surface) : surface_(surface) {}
    Drawings(const Drawings&) = delete;
    Drawings& operator=(const Drawings&) = delete;

    void add(Picture& picture);
    void remove(Picture& picture);
    // Shows or hides the picture and repaints where it lies.
    void setVisible(Picture& picture, bool visible);

    void add(Caption& caption);
    void remove(Caption& caption);

    void add(Fill& fill);
    void remove(Fill& fill);

    // Draws what meets the dirty rectangle.
    void paint(HDC dc, const RECT& dirty) const;
    // Takes a mouse message of the surface that concerns a picture: a press
    // on a shape and its release. A click is a press and a release on the
    // shape of the same picture. Returns false for any other message.
    bool mouse(UINT message, LPARAM point);

private:
    void repaint(const RECT& place) const;
    Picture* hit(POINT point) const;

    HWND surface_;
    std::vector<Picture*> pictures_;
    std::vector<Caption*> captions_;
    std::vector<Fill*> fills_;
    Picture* pressed_ = nullptr;
};

} // namespace ui::win32
