#pragma once

#include "runtime/Scheme.h"
#include "ui/Control.h"

#include <memory>

namespace ui {

// THIMainForm: the program's top-level window: fixed size, minimize and
// close but no maximize, centred on the screen when created and again when
// first shown. Its window is created hidden; controls stand on clientArea().
class THIMainForm : public rt::Element {
public:
    struct Settings {
        Rect outer; // the stored position is not used: the window is centred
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

    explicit THIMainForm(const Settings& settings);
    ~THIMainForm() override;

    // The start event: raised once by start(), with null.
    rt::EventOutput onCreate;
    // The window's handle, as the window tools read it.
    const rt::DataOutput handle{[this] { return std::optional<rt::TData>(handleNumber()); }};

    Surface& clientArea() const;
    void start();
    // Shows the window; the first showing centres it again.
    void show();

    struct Native;
    Native& native() const { return *native_; }

private:
    int handleNumber() const;

    std::unique_ptr<Native> native_;
};

} // namespace ui
