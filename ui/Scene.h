#pragma once

#include "ui/Alignment.h"
#include "ui/Bitmap.h"
#include "ui/Control.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// A picture the window draws itself. A shaped one is hit on its bitmap's
// shape (Bitmap::shape()); a plain one is drawn and never hit. Places are in
// the window's client coordinates; the bitmap is drawn unscaled at the
// place's top left corner, cut to the place.
struct DrawnPicture {
    Rect place{};
    std::shared_ptr<const Bitmap> bitmap{};
    bool shaped = false;
    bool visible = false;
    std::string name{}; // what assistive tools call it; may be empty
    std::function<void()> clicked{};
};

// A caption: its place filled with its background, its text laid out in it.
// The mouse passes through it.
struct DrawnCaption {
    Rect place{};
    std::u16string text{};
    Font font{};
    Alignment alignment = Alignment::Left;
    Colour background = Colour::ButtonFace;
};

// A filled rectangle: a panel's background.
struct DrawnFill {
    Rect place{};
    Colour colour = Colour::ButtonFace;
};

// What a realisation draws with, during one paint of its window.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void fill(const Rect& place, Colour colour) = 0;
    // The text at the top of the rectangle, aligned across it, broken at
    // words where it is too wide, in black.
    virtual void text(const Rect& place, const std::u16string& text, const Font& font, Alignment alignment) = 0;
    // The bitmap's top left part of that size at the point; with shaped
    // set, only the pixels of its shape.
    virtual void bitmap(const Bitmap& bitmap, Point at, Size part, bool shaped) = 0;
};

// Everything a window draws itself instead of holding as native controls:
// pictures, captions and fills. They stack as follows: fills lie at the
// bottom, pictures on them and captions on top, every native control above
// them all; among pictures, and among fills, the first added lies on top. The items are owned by whoever adds them
// and must be removed before they go.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Told of every rectangle that must be drawn again.
    void repaintThrough(std::function<void(const Rect&)> repaint) { repaint_ = std::move(repaint); }
    // Told of every picture shown or hidden, and of every shown one added
    // or removed, after the change; an empty function stops it.
    void watchShown(std::function<void(const DrawnPicture&)> changed) { shownChanged_ = std::move(changed); }

    void add(DrawnPicture& picture);
    void remove(DrawnPicture& picture);
    // Shows or hides the picture, repainting where it lies.
    void setVisible(DrawnPicture& picture, bool visible);
    void add(DrawnCaption& caption);
    void remove(DrawnCaption& caption);
    void add(DrawnFill& fill);
    void remove(DrawnFill& fill);

    // Draws what meets the dirty rectangle, bottom first.
    void paint(Painter& painter, const Rect& dirty) const;

    // The mouse's left button, pressed and released at a point. A click is a
    // press and a release on the shape of the same visible picture; it calls
    // the picture's clicked. Each returns whether the press was on a shape:
    // the realisation then keeps the mouse for the release and passes it on
    // nowhere else.
    bool press(Point at);
    bool release(Point at);
    // The mouse was taken away between press and release: no click.
    void cancel() { pressed_ = nullptr; }

    // The visible shaped picture on top at the point, or null.
    const DrawnPicture* pictureAt(Point at) const;
    // Every picture, the one on top first; every caption.
    const std::vector<DrawnPicture*>& pictures() const { return pictures_; }
    const std::vector<DrawnCaption*>& captions() const { return captions_; }

private:
    void repaint(const Rect& place) const;
    void shownChanged(const DrawnPicture& picture) const;

    std::vector<DrawnPicture*> pictures_;
    std::vector<DrawnCaption*> captions_;
    std::vector<DrawnFill*> fills_;
    const DrawnPicture* pressed_ = nullptr;
    std::function<void(const Rect&)> repaint_;
    std::function<void(const DrawnPicture&)> shownChanged_;
};

} // namespace ui
