#pragma once

#include "runtime/Scheme.h"
#include "ui/Control.h"
#include "ui/FormControl.h"
#include "ui/Scene.h"
#include "ui/Surface.h"

#include <memory>

namespace ui {

class Toolkit;

// THIMainForm: the program's top-level window, centred on the screen when
// created and again when first shown. Controls stand on clientArea().
class THIMainForm : public rt::Element {
public:
    struct Settings {
        Rect outer;          // the stored position is not used: the window is centred
        std::string caption; // UTF-8
        Colour colour = Colour::ButtonFace;
        Font font;
        std::string icon; // resource name
    };

    // The design sizes are outer sizes of a window with a fixed single border
    // and a title bar; the client area is what remains inside those, the same
    // on every toolkit whatever its own frame measures.
    static constexpr int designBorder = 3;
    static constexpr int designTitleHeight = 22;
    static constexpr int clientWidthOf(const Rect& outer) { return outer.width - 2 * designBorder; }
    static constexpr int clientHeightOf(const Rect& outer)
    {
        return outer.height - 2 * designBorder - designTitleHeight;
    }
    // The outer size of a window whose frame is the design's.
    static constexpr Size designOuterOf(Size client)
    {
        return {client.width + 2 * designBorder, client.height + 2 * designBorder + designTitleHeight};
    }

    THIMainForm(Toolkit& toolkit, const Settings& settings);
    ~THIMainForm() override;

    // The start event: raised once by start(), with null.
    rt::EventOutput onCreate;
    // The window's handle, as the window tools read it: a small number that
    // names this window while it lives (ofHandle()).
    const rt::DataOutput handle{[this] { return std::optional<rt::TData>(handle_); }};

    Surface& clientArea() { return clientArea_; }
    void start();
    // Shows the window; the first showing centres it again, and an
    // activation asked for while hidden happens then.
    void show();
    bool shown() const { return shown_; }
    // Keeps the window above all others or not, and activates it (at once
    // when shown, otherwise as it shows).
    void stayOnTop(bool on);

    // The window a handle names, or null.
    static THIMainForm* ofHandle(int handle);

    FormControl& control() const { return *control_; }

private:
    void centre();

    Scene scene_;
    std::unique_ptr<FormControl> control_;
    Surface clientArea_;
    int handle_ = 0;
    bool shown_ = false;
};

} // namespace ui
