#pragma once

#include "runtime/IntervalClock.h"
#include "ui/Bitmap.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/FormControl.h"
#include "ui/MainForm.h"
#include "ui/Memo.h"
#include "ui/ScrollBar.h"
#include "ui/StatusBar.h"
#include "ui/StatusBarControl.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {

class Scene;

// The one seam between the visual kinds and a window system. A realisation
// is one folder that implements this class and nothing else:
//   - the native controls: a main window, memo, one-line field, check box,
//     scroll bar and status bar, each behind its control interface (the
//     header of its kind says what the control must do and report);
//   - the drawing of the window's scene (ui/Scene.h): a bitmap, a text in a
//     rectangle and a filled rectangle, and passing the left mouse button's
//     presses and releases on the client area to the scene;
//   - the bitmaps by name, the size of a text, timers, and an information
//     box that answers through a callback.
// Everything else (captions, panels, pictures, their stacking and hit
// testing, centring, the status bar's room, window handles, and every rule
// of what a kind fires) is ui/'s own. The event loop belongs to each main.
class Toolkit {
public:
    virtual ~Toolkit() = default;

    // The top-level window, hidden. Its client area draws the scene, which
    // outlives the control.
    virtual std::unique_ptr<FormControl> form(const THIMainForm::Settings& settings, Scene& scene) = 0;
    // The controls, made on the surface's window at surface.place(rect) and
    // shown, reporting the user's actions to the element given. The element
    // is still being built: it is only kept, not called, until the control
    // is returned.
    virtual std::unique_ptr<EditControl> edit(Surface& on, const THIEdit::Settings& settings, THIEdit& element) = 0;
    virtual std::unique_ptr<MemoControl> memo(Surface& on, const THIMemo::Settings& settings, THIMemo& element) = 0;
    virtual std::unique_ptr<CheckBoxControl> checkBox(Surface& on, const THICheckBox::Settings& settings,
                                                      THICheckBox& element) = 0;
    virtual std::unique_ptr<ScrollBarControl> scrollBar(Surface& on, const THIScrollBar::Settings& settings,
                                                        THIScrollBar& element) = 0;
    // Along the bottom edge of the window, below its client area.
    virtual std::unique_ptr<StatusBarControl> statusBar(FormControl& form, const THIStatusBar::Settings& settings) = 0;

    // The bitmap resource of that name ("BITMAP16"); one object for every
    // name of the same content. A realisation that cannot load it says so
    // its own way (an empty bitmap, or a failure that ends the program).
    virtual std::shared_ptr<const Bitmap> bitmap(const std::string& name) = 0;
    // The size a caption's text takes in that font, on one line.
    virtual Size textSize(const std::u16string& text, const Font& font) = 0;
    // A timer whose ticks arrive through the event loop.
    virtual std::unique_ptr<rt::IntervalClock> timer() = 0;
    // A message box owned by no window, one OK button, no icon; texts UTF-8.
    // Returns at once or when dismissed, as the system allows; dismissed is
    // called once the user has dismissed it.
    virtual void infoBox(const std::string& title, const std::string& text, std::function<void()> dismissed) = 0;
};

// The toolkit's timers as the runtime asks for them.
rt::ClockFactory clocksOf(Toolkit& toolkit);

} // namespace ui
