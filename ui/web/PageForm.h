#pragma once

#include "ui/FormControl.h"
#include "ui/MainForm.h"
#include "ui/Scene.h"
#include "ui/web/Dom.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui::web {

// A control the page has no element of its own for, drawn on the window's
// canvas above the scene in its own rectangle: a second canvas in the page
// costs a context, a backing store and a layer of its own before the first
// frame.
class CanvasOverlay {
public:
    virtual ~CanvasOverlay() = default;
    virtual Rect place() const = 0;
    // Drawn whole, in window coordinates, the context clipped to what is
    // being painted.
    virtual void draw(const val& context) = 0;
};

// The window on the page: a box in the page's #window element, its client
// area a canvas that draws the scene, the native controls placed over it.
// The page draws no frame or title bar: the box takes the window's outer
// size, and the room the desktop's frame would take is client area, so the
// client area and the status line below it fill the outer size. The page
// cannot move, raise or keep it on top; it stays where the page puts it.
class PageForm final : public FormControl {
public:
    PageForm(const THIMainForm::Settings& settings, Scene& scene);
    ~PageForm() override;

    // Where the controls and the status line go.
    val& box() { return box_; }
    // The window's own font, for what it draws without a font of its own.
    const Font& font() const { return font_; }

    Rect screen() const override;
    Size outerSize() const override { return outer_; }
    void moveTo(Point) override {}
    void reserveBelow(int height) override;
    void show() override;
    void setStayOnTop(bool) override {}
    void activate() override {}
    void repaint(const Rect& area) override;

    // Draws what waits to be drawn (called by the browser before a frame).
    void paintDirty();

    // Drawn with every paint that meets its place until removed; the
    // overlay asks for its own repaints.
    void addOverlay(CanvasOverlay& overlay);
    void removeOverlay(CanvasOverlay& overlay);

private:
    // A button of the scene (ui/SceneButtons.h) as the page's own button
    // over the canvas: the keyboard reaches it with Tab and presses it with
    // Space or Enter, assistive tools read its name, and the mouse passes
    // through it to the canvas, which finds the picture under its shape.
    struct PageButton {
        std::string name;
        val element;
        std::unique_ptr<Listener> presses;
        bool hidden = false;
    };
    void makeButtons();
    void showButtonsAsThePicturesShow();

    Scene& scene_;
    Size outer_;
    Colour colour_;
    Font font_;
    val box_;
    val canvas_;
    val context_ = val::undefined();
    std::unique_ptr<Listener> mouse_;
    bool shown_ = false;
    long frame_ = 0; // the animation frame asked for, or 0
    std::optional<Rect> dirty_;
    std::vector<CanvasOverlay*> overlays_;
    std::vector<PageButton> buttons_;
    bool buttonsChanged_ = false; // a picture of a button shown or hidden since the last frame
};

} // namespace ui::web
