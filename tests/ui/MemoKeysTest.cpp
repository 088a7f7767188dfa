/*
 * Presses Tab, Ctrl+A and the clipboard keys on a memo in a fake toolkit and checks the focus, the
 * selection, the text, the clipboard and the change reports. The memo stands between two edits,
 * which give Tab and Shift+Tab somewhere to go. Its own text breaks lines with "\n", while the
 * reported text carries "\r\n".
 */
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

    // Members are initialised in the order of their declaration, so the edit, the memo and the
    // second edit are made in the order in which Tab is expected to visit them. The fake comes
    // last because it is looked up from the memo.
    ui::THIEdit& before = scheme.make<ui::THIEdit>(surface, ui::THIEdit::Settings{.rect = {0, 0, 50, 20}});
    ui::THIMemo& memo =
        scheme.make<ui::THIMemo>(surface, ui::THIMemo::Settings{.rect = {0, 30, 200, 60}, .text = "one\ntwo"});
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
        // Clicked again in each round, since the key of the round before took the focus away.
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
    // Starts from a caret inside the text, so the selection has to reach out in both directions.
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

// Cut, copy and paste go through the toolkit's clipboard; a change is
// reported once, and every pasted line break is one "\n".
TEST_F(MemoKeys, CutCopyAndPasteGoThroughTheClipboard)
{
    // Positions count a line break as one character: in "one\ntwo" 0 to 3 is "one" and 4 to 7 is
    // "two". Where from equals to nothing is selected, and Ctrl+X then leaves text and clipboard
    // alone and reports nothing.
    struct Case {
        int from, to; // the selection
        Key key;
        std::u16string clipboardBefore;
        std::u16string content;
        std::u16string clipboardAfter;
        std::vector<testing_support::Capture::Entry> changes;
    };
    // clang-format off
    const Case cases[] = {
        {0, 3, Key::CtrlC, u"", u"one\ntwo", u"one", {}},
        {0, 3, Key::CtrlX, u"", u"\ntwo", u"one", {{"change", "\r\ntwo"}}},
        {3, 3, Key::CtrlX, u"z", u"one\ntwo", u"z", {}},
        {3, 3, Key::CtrlV, u"!", u"one!\ntwo", u"!", {{"change", "one!\r\ntwo"}}},
        {4, 7, Key::CtrlV, u"a\r\nb\rc", u"one\na\nb\nc", u"a\r\nb\rc", {{"change", "one\r\na\r\nb\r\nc"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        fake.setText(u"one\ntwo");
        // Cleared after the text is reset and before the key, so the log holds only what the key
        // caused.
        capture.log.clear();
        toolkit.clipboard = c.clipboardBefore;
        fake.select(c.from, c.to);
        fake.press(c.key);
        EXPECT_EQ(fake.content(), c.content) << c.from << ".." << c.to;
        EXPECT_EQ(toolkit.clipboard, c.clipboardAfter) << c.from << ".." << c.to;
        EXPECT_EQ(capture.log, c.changes) << c.from << ".." << c.to;
    }
}

} // namespace
