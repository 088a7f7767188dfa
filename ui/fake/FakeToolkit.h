#pragma once

#include "ui/Toolkit.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui::fake {

class FakeControl;
class FakeForm;
class FakeTimer;

// A realisation with no window system: every control lives in memory, where
// a test reads it and acts on it as a user would (see FakeForm.h,
// FakeText.h, FakeControls.h). It has an event loop of its own, which runs
// only when the test says (processEvents()), and a keyboard focus that Tab
// moves through the controls that take it, in the order they were made.
class FakeToolkit final : public Toolkit {
public:
    // Bitmaps are read from files in the folder: the program's names through
    // their list, any other name as "<name>.bmp".
    explicit FakeToolkit(std::string bitmapFolder = BRINDLEMAX_FAKE_BITMAPS);
    ~FakeToolkit() override;

    std::unique_ptr<FormControl> form(const THIMainForm::Settings& settings, Scene& scene) override;
    std::unique_ptr<EditControl> edit(Surface& on, const THIEdit::Settings& settings, THIEdit& element) override;
    std::unique_ptr<MemoControl> memo(Surface& on, const THIMemo::Settings& settings, THIMemo& element) override;
    std::unique_ptr<CheckBoxControl> checkBox(Surface& on, const THICheckBox::Settings& settings,
                                              THICheckBox& element) override;
    std::unique_ptr<ScrollBarControl> scrollBar(Surface& on, const THIScrollBar::Settings& settings,
                                                THIScrollBar& element) override;
    std::unique_ptr<StatusBarControl> statusBar(FormControl& form, const THIStatusBar::Settings& settings) override;
    std::shared_ptr<const Bitmap> bitmap(const std::string& name) override;
    // Every character as wide as 3/4 of the points, a line twice the points
    // less three: a stand-in with the proportions of the default font.
    Size textSize(const std::u16string& text, const Font& font) override;
    std::unique_ptr<rt::IntervalClock> timer() override;
    void infoBox(const std::string& title, const std::string& text, std::function<void()> dismissed) override;

    // The event loop: runs what was posted, and what that posts, until none is left.
    void post(std::function<void()> event) { posted_.push_back(std::move(event)); }
    void processEvents();

    // The native controls that stand, in the order made; the one with the focus.
    const std::vector<FakeControl*>& controls() const { return controls_; }
    FakeControl* focus() const { return focus_; }
    void setFocus(FakeControl* control) { focus_ = control; }
    // Tab and Shift+Tab: the next (previous) control that takes the focus.
    void tab(bool backwards = false);

    // What the text controls cut and copy, and paste.
    std::u16string clipboard;

    // Every timer made, in order, while it stands.
    const std::vector<FakeTimer*>& timers() const { return timers_; }

    struct OpenInfoBox {
        std::string title;
        std::string text;
        std::function<void()> dismissed;
    };
    const std::deque<OpenInfoBox>& infoBoxes() const { return infoBoxes_; }
    // The user presses OK on the box shown longest.
    void dismissInfoBox();

    // The window made last; null before one.
    FakeForm* window() const { return window_; }

    // For the controls to sign in and out.
    void made(FakeControl& control) { controls_.push_back(&control); }
    void gone(FakeControl& control);
    void made(FakeTimer& timer) { timers_.push_back(&timer); }
    void gone(FakeTimer& timer);
    void gone(FakeForm& form);

private:
    std::string bitmapFolder_;
    std::vector<std::pair<std::string, std::shared_ptr<const Bitmap>>> bitmaps_;
    std::deque<std::function<void()>> posted_;
    std::vector<FakeControl*> controls_;
    FakeControl* focus_ = nullptr;
    std::vector<FakeTimer*> timers_;
    std::deque<OpenInfoBox> infoBoxes_;
    FakeForm* window_ = nullptr;
};

// A native control of the fake: where it stands, whether Tab stops at it,
// and what assistive tools call it.
class FakeControl {
public:
    FakeControl(FakeToolkit& toolkit, const Rect& place, bool takesFocus, std::string name)
        : toolkit_(toolkit), place_(place), takesFocus_(takesFocus), name_(std::move(name))
    {
        toolkit_.made(*this);
    }
    virtual ~FakeControl() { toolkit_.gone(*this); }
    FakeControl(const FakeControl&) = delete;
    FakeControl& operator=(const FakeControl&) = delete;

    // In the window's client coordinates.
    const Rect& place() const { return place_; }
    bool takesFocus() const { return takesFocus_; }
    const std::string& name() const { return name_; }
    bool hasFocus() const { return toolkit_.focus() == this; }
    // The left mouse button pressed and released at a point of the control
    // (its own coordinates): takes the focus where it does.
    virtual void click(Point)
    {
        if (takesFocus_)
            toolkit_.setFocus(this);
    }

protected:
    FakeToolkit& toolkit() const { return toolkit_; }

private:
    FakeToolkit& toolkit_;
    Rect place_;
    bool takesFocus_;
    std::string name_;
};

class FakeTimer final : public rt::IntervalClock {
public:
    explicit FakeTimer(FakeToolkit& toolkit) : toolkit_(toolkit) { toolkit_.made(*this); }
    ~FakeTimer() override { toolkit_.gone(*this); }
    void start(int intervalMs) override { interval_ = intervalMs; }
    void stop() override { interval_ = 0; }
    bool running() const override { return interval_ > 0; }
    int interval() const { return interval_; }
    // One interval has passed: ticks if running, as the event loop would.
    void elapse()
    {
        if (running() && onTick)
            onTick();
    }

private:
    FakeToolkit& toolkit_;
    int interval_ = 0;
};

} // namespace ui::fake
