#pragma once

#include "ui/CheckBox.h"
#include "ui/ScrollBar.h"
#include "ui/fake/FakeToolkit.h"

#include <string>
#include <vector>

namespace ui::fake {

class FakeCheckBox final : public CheckBoxControl, public FakeControl {
public:
    FakeCheckBox(FakeToolkit& toolkit, const THICheckBox::Settings& settings, const Rect& place, THICheckBox& element)
        : FakeControl(toolkit, place, true, settings.accessibleName()), caption_(settings.caption), element_(element)
    {
    }
    bool checked() const override { return on_; }
    void setChecked(bool on) override { on_ = on; }

    const std::string& caption() const { return caption_; }
    // A click of the mouse anywhere on it, or the space bar: toggles.
    void click(Point at) override
    {
        FakeControl::click(at);
        on_ = !on_;
        element_.userClicked();
    }
    void click() { click(Point{}); }

private:
    std::string caption_;
    THICheckBox& element_;
    bool on_ = false;
};

// The bar's parts, as the user's mouse reaches them.
enum class ScrollPart { UpArrow, DownArrow, TroughBefore, TroughAfter, Thumb };

class FakeScrollBar final : public ScrollBarControl, public FakeControl {
public:
    FakeScrollBar(FakeToolkit& toolkit, const THIScrollBar::Settings& settings, const Rect& place,
                  THIScrollBar& element)
        : FakeControl(toolkit, place, true, settings.name), settings_(settings), element_(element)
    {
    }
    int position() const override { return position_; }
    void setPosition(int position) override
    {
        if (position != position_)
            shown_.push_back(position);
        position_ = position;
    }
    // Every position the thumb has stood at since the first, in order.
    const std::vector<int>& shown() const { return shown_; }

    const THIScrollBar::Settings& settings() const { return settings_; }
    using FakeControl::click;
    // Presses the part and lets go: one step, then the end of the scroll.
    void click(ScrollPart part);
    // Drags the thumb through the positions and lets go on the last.
    void drag(const std::vector<int>& positions);
    // A key while the bar has the focus: arrows, page keys, Home and End.
    void key(ScrollAction action) { element_.userScrolled(action); }

private:
    THIScrollBar::Settings settings_;
    THIScrollBar& element_;
    int position_ = 0;
    std::vector<int> shown_;
};

} // namespace ui::fake
