#include "support/Capture.h"
#include "support/FakeWindow.h"

#include <gtest/gtest.h>

namespace {

using ui::fake::Key;

// The keys a memo gives the user besides typing (ui/Memo.h).
class MemoKeys : public testing_support::FakeWindowFixture {
protected:
    MemoKeys()
    {
        scheme.link(memo.onChange, capture.input("change"));
        start();
        fake.click({});
    }

    ui::THIEdit& before = scheme.make<ui::THIEdit>(surface, ui::THIEdit::Settings{.rect = {0, 0, 50, 20}});
    ui::THIMemo& memo = scheme.make<ui::THIMemo>(
        surface, ui::THIMemo::Settings{.rect = {0, 30, 200, 60}, .text = "one\ntwo"});
    ui::THIEdit& after = scheme.make<ui::THIEdit>(surface, ui::THIEdit::Settings{.rect = {0, 100, 50, 20}});
    ui::fake::FakeMemo& fake = ui::fake::fakeOf(memo);
};

TEST_F(MemoKeys, TabLeavesTheMemoAndPutsNoTabInIt)
{
    struct Case {
        Key key;
        const ui::THIEdit* focus;
    };
    for (const Case& c : {Case{Key::Tab, &after}, Case{Key::ShiftTab, &before}}) {
        fake.click({});
        fake.press(c.key);
        EXPECT_TRUE(ui::fake::fakeOf(*c.focus).hasFocus());
        EXPECT_FALSE(fake.hasFocus());
    }
    EXPECT_EQ(fake.content(), u"one\ntwo");
    EXPECT_TRUE(capture.log.empty());
}

TEST_F(MemoKeys, CtrlASelectsTheWholeTextWhichStaysShownWithoutTheFocus)
{
    fake.place(2);
    fake.press(Key::CtrlA);
    EXPECT_EQ(fake.selected(), u"one\ntwo");
    fake.press(Key::Tab);
    EXPECT_EQ(fake.shownSelection(), u"one\ntwo");

    fake.click({});
    fake.press(Key::CtrlA);
    fake.type("x");
    EXPECT_EQ(fake.content(), u"x");
    EXPECT_EQ(capture.log, (std::vector<testing_support::Capture::Entry>{{"change", "x"}}));
}

} // namespace
