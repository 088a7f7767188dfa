/*
 * Joins the headless toolkit to the contract: a stage wraps one fake window, and its drive()
 * overloads look up the fake behind an element and wrap it in a driver. Drivers keep no state of
 * their own; they translate the contract's keys and parts into the fake's and read straight from
 * the control. They hold references, so the stage and the element must outlive them.
 */
#include "contract/Realisation.h"
#include "support/FakeWindow.h"

// The contract on the headless realisation: its controls are worked through
// the hands ui/fake gives a test.
namespace contract {
namespace {

using ui::fake::FakeToolkit;

class FakeText final : public TextDriver {
public:
    FakeText(FakeToolkit& toolkit, ui::fake::FakeTextControl& control) : toolkit_(toolkit), control_(control)
    {
        // Making a driver moves the focus here, so with several text drivers the one made last has
        // it.
        toolkit_.setFocus(&control_);
    }
    void type(const std::string& utf8) override { control_.type(utf8); }
    void press(Key key) override
    {
        using ui::fake::Key;
        // Inside this function Key means the fake's enum, hence the full contract:: names in the
        // cases. A new contract key needs a case here, or pressing it does nothing.
        switch (key) {
        case contract::Key::Backspace:
            return control_.press(Key::Backspace);
        case contract::Key::Delete:
            return control_.press(Key::Delete);
        case contract::Key::Home:
            return control_.press(Key::Home);
        case contract::Key::End:
            return control_.press(Key::End);
        // The fake has no select-all key as such; the shortcut stands for it.
        case contract::Key::SelectAll:
            return control_.press(Key::CtrlA);
        }
    }
    void paste(const std::string& utf8) override { control_.paste(utf8); }
    void pasteFromMenu(const std::string& utf8) override
    {
        control_.pasteFromMenu(utf8);
        // The change of a menu paste arrives through the event loop, so without this the test
        // would read the log too early.
        toolkit_.processEvents();
    }
    void place(int caret) override { control_.place(caret); }
    std::u16string text() const override { return control_.content(); }
    int caret() const override { return control_.at(); }

private:
    FakeToolkit& toolkit_;
    ui::fake::FakeTextControl& control_;
};

class FakeBox final : public CheckBoxDriver {
public:
    explicit FakeBox(ui::fake::FakeCheckBox& box) : box_(box) {}
    void click() override { box_.click(); }
    // The fake takes a click and the space bar as one and the same input.
    void pressSpace() override { box_.click(); }
    bool checked() const override { return box_.checked(); }

private:
    ui::fake::FakeCheckBox& box_;
};

class FakeBar final : public ScrollBarDriver {
public:
    explicit FakeBar(ui::fake::FakeScrollBar& bar) : bar_(bar) {}
    void click(ScrollPart part) override
    {
        using ui::fake::ScrollPart;
        // As with the keys, the short name is the fake's enum and the contract's is spelled out.
        switch (part) {
        case contract::ScrollPart::UpArrow:
            return bar_.click(ScrollPart::UpArrow);
        case contract::ScrollPart::DownArrow:
            return bar_.click(ScrollPart::DownArrow);
        case contract::ScrollPart::TroughBefore:
            return bar_.click(ScrollPart::TroughBefore);
        case contract::ScrollPart::TroughAfter:
            return bar_.click(ScrollPart::TroughAfter);
        }
    }
    void press(ScrollKey key) override
    {
        using ui::ScrollAction;
        // The bar takes a key as the scroll action it causes, so the keys map to ui::ScrollAction
        // rather than to a key enum of the fake.
        switch (key) {
        case ScrollKey::Up:
            return bar_.key(ScrollAction::LineUp);
        case ScrollKey::Down:
            return bar_.key(ScrollAction::LineDown);
        case ScrollKey::PageUp:
            return bar_.key(ScrollAction::PageUp);
        case ScrollKey::PageDown:
            return bar_.key(ScrollAction::PageDown);
        case ScrollKey::Home:
            return bar_.key(ScrollAction::Top);
        // The End key goes to the bottom of the range. ScrollAction::End is something else: it
        // closes a scroll and leaves the position alone.
        case ScrollKey::End:
            return bar_.key(ScrollAction::Bottom);
        }
    }
    int position() const override { return bar_.position(); }

private:
    ui::fake::FakeScrollBar& bar_;
};

class FakeStage final : public Stage {
public:
    ui::Surface& surface() override { return window_.surface; }
    ui::Toolkit& toolkit() override { return window_.toolkit; }
    void show() override { window_.form.show(); }
    // Given to the window and not to a control, so the point alone decides what is hit.
    void click(ui::Point at) override { window_.window.click(at); }
    std::unique_ptr<TextDriver> drive(ui::THIEdit& edit) override
    {
        // The toolkit goes along because the text driver needs it for the focus and the event
        // loop; the box and bar drivers do without.
        return std::make_unique<FakeText>(window_.toolkit, ui::fake::fakeOf(edit));
    }
    std::unique_ptr<TextDriver> drive(ui::THIMemo& memo) override
    {
        return std::make_unique<FakeText>(window_.toolkit, ui::fake::fakeOf(memo));
    }
    std::unique_ptr<CheckBoxDriver> drive(ui::THICheckBox& box) override
    {
        return std::make_unique<FakeBox>(ui::fake::fakeOf(box));
    }
    std::unique_ptr<ScrollBarDriver> drive(ui::THIScrollBar& bar) override
    {
        return std::make_unique<FakeBar>(ui::fake::fakeOf(bar));
    }

private:
    // Lives as long as the stage. The suites keep their drivers in the derived fixture, which is
    // destroyed before the base that holds the stage.
    testing_support::FakeWindow window_;
};

} // namespace

// Stands outside the unnamed namespace because the suites in other source files link to it.
std::vector<Realisation> realisationsUnderTest()
{
    // The function makes a new stage at each call, so every test gets its own window and toolkit.
    return {{"Fake", [] { return std::make_unique<FakeStage>(); }}};
}

} // namespace contract
