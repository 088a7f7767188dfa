/*
 * Sends key, clipboard, context menu and input method events to the line edit of a THIEdit and
 * checks what the field shows, where its caret stands and what onChange reports. Each test calls
 * build first, since the helpers reach the widget through the edit pointer it sets. User edits
 * then flow from the widget through the element into the capture log, while texts given to doText
 * go the other way and add no entry. The number mode cases run from one table of key sequences.
 */
#include "ui/Edit.h"
#include "ui/qt/Controls.h"
#include "support/Capture.h"
#include "support/WindowSchemeFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

class EditField : public testing_support::WindowSchemeFixture {
protected:
    // The element is made here and not in the constructor because its mode and typing limit differ
    // from test to test. A test may still link a further input to onChange after this returns, as
    // the two rewriting tests do.
    void build(ui::THIEdit::Mode mode, int typingLimit)
    {
        edit = &scheme.make<ui::THIEdit>(surface, ui::THIEdit::Settings{.rect = {10, 10, 65, 20},
                                                                         .mode = mode,
                                                                         .typingLimit = typingLimit,
                                                                         .alignment = ui::Alignment::Centre});
        scheme.link(edit->onChange, capture.input("change"));
        start();
        top.resize(100, 40);
        top.show();
        line()->setFocus();
    }

    QLineEdit* line() const { return ui::qt::widgetOf(*edit); }
    void type(const char* keys) { QTest::keyClicks(line(), keys); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(line(), key, modifiers); }
    void selectAll() { key(Qt::Key_A, Qt::ControlModifier); }
    void paste(const QString& text)
    {
        // The clipboard belongs to the whole application, so the text stays on it after the call;
        // a test that needs certain contents has to put them there itself.
        QApplication::clipboard()->setText(text);
        key(Qt::Key_V, Qt::ControlModifier);
    }
    // Opens the field's context menu as a right click does and picks one of
    // its standard actions by its shown name ("Paste", "Undo", ...). The menu pops
    // up and acts after the menu event has returned; the events pending
    // after that are delivered before this returns.
    void menuAction(const char* name)
    {
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, line()->mapToGlobal(at));
        QApplication::sendEvent(line(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed ASSERT leaves only this helper; the calling test runs on to its own checks.
        ASSERT_NE(menu, nullptr);
        QAction* action = nullptr;
        for (QAction* candidate : menu->actions()) {
            // Qt shows the shortcut after a tab and marks the mnemonic with an ampersand, so a
            // text such as "Cu&t\tCtrl+X" is compared as "Cut".
            if (candidate->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == QLatin1String(name))
                action = candidate;
        }
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        // A menu that deletes itself on closing does so through a deferred delete, so the action
        // can still be triggered here. Processing events between the two calls could destroy it
        // first.
        menu->close();
        action->trigger();
        QCoreApplication::processEvents();
    }

    ui::THIEdit* edit = nullptr;
};

TEST_F(EditField, TextModeReportsEveryUserChangeWithTheWholeText)
{
    build(ui::THIEdit::Mode::Text, 8);
    type("ab");
    key(Qt::Key_Backspace);
    selectAll();
    key(Qt::Key_Delete);

    // In text mode emptying the field is a change like the others and reports "", whereas number
    // mode puts a "0" there without a report.
    EXPECT_EQ(capture.log, (Log{{"change", "a"}, {"change", "ab"}, {"change", "a"}, {"change", ""}}));
}

// Each typed character reports as its byte of the code page, and the byte
// set by the program shows as the same character.
TEST_F(EditField, TextModeReportsWindows1251)
{
    struct Case {
        char16_t typed;
        const char* byte;
    };
    // U+0410 and U+044F are the first and last of the letters at C0 to FF. U+00A0 keeps its value
    // as byte A0, and the euro sign U+20AC sits far from its Unicode value at 88.
    const Case cases[] = {{0x0410, "\xC0"}, {0x00A0, "\xA0"}, {0x044F, "\xFF"}, {0x20AC, "\x88"}};
    build(ui::THIEdit::Mode::Text, 1);
    for (const Case& c : cases) {
        // The limit is 1, so the character of the previous case has to be selected for the new one
        // to replace it; a full field would refuse the key.
        selectAll();
        QTest::sendKeyEvent(QTest::KeyAction::Click, line(), Qt::Key_unknown, QString(QChar(c.typed)), {});

        EXPECT_EQ(line()->text(), QString(QChar(c.typed)));
        ASSERT_FALSE(capture.log.empty());
        EXPECT_EQ(capture.log.back(), (Capture::Entry{"change", c.byte})) << std::hex << int(c.typed);

        // Emptied first, so that the last check cannot pass on the text the user typed.
        edit->doText(rt::TData(""));
        edit->doText(rt::TData(c.byte));
        EXPECT_EQ(line()->text(), QString(QChar(c.typed)));
    }
}

// A field asks for no fallback fonts while its own font draws all it shows,
// the program's text, the user's and what an input method composes alike.
TEST_F(EditField, TakesTheFallbackFontsOnlyWhileItShowsWhatItsFontLacks)
{
    build(ui::THIEdit::Mode::Text, 8);
    const QString family = line()->font().family();
    // With NoFontMerging set, Qt draws from the field's own font alone; without it, glyphs may
    // come from fallback fonts.
    const auto merges = [this] { return !(line()->font().styleStrategy() & QFont::NoFontMerging); };
    EXPECT_FALSE(merges());
    // A control character does not count as text the font lacks. These texts go to the control
    // directly, because doText takes bytes of the code page, which has no place for "中".
    edit->control().setText(u"\a");
    EXPECT_FALSE(merges());
    edit->control().setText(u"中");
    EXPECT_TRUE(merges());
    edit->control().setText(u"Ж");
    EXPECT_FALSE(merges());

    // Composed text is drawn but is not yet part of text(), so the choice of fonts has to count it
    // separately. The empty event further down cancels the composition.
    QInputMethodEvent composing(QStringLiteral("中"), {});
    QApplication::sendEvent(line(), &composing);
    EXPECT_TRUE(merges());
    QInputMethodEvent cancelled;
    QApplication::sendEvent(line(), &cancelled);
    EXPECT_FALSE(merges());

    type("z");
    EXPECT_FALSE(merges());
    paste(QStringLiteral("z中"));
    EXPECT_TRUE(merges());
    EXPECT_EQ(line()->font().family(), family);
}

// With a limit of 1 the typed "B" is refused without a report, while "xyz" from the program stands
// in full. In that overlong field a further key is refused, but deleting still works and reports,
// although "xy" is over the limit too.
TEST_F(EditField, TypingLimitBindsTypingOnly)
{
    build(ui::THIEdit::Mode::Text, 1);
    type("AB");
    EXPECT_EQ(line()->text(), "A");
    EXPECT_EQ(capture.log, (Log{{"change", "A"}}));

    edit->doText(rt::TData("xyz"));
    EXPECT_EQ(line()->text(), "xyz");
    key(Qt::Key_End);
    type("q");
    EXPECT_EQ(line()->text(), "xyz");
    key(Qt::Key_Backspace);
    EXPECT_EQ(line()->text(), "xy");
    EXPECT_EQ(capture.log, (Log{{"change", "A"}, {"change", "xy"}}));
}

// The cut comes before the number is read: "12345" becomes "123" and gives one report of 123.
TEST_F(EditField, PasteIsCutToTheLimit)
{
    build(ui::THIEdit::Mode::Number, 3);
    paste("12345");
    EXPECT_EQ(line()->text(), "123");
    EXPECT_EQ(capture.log, (Log{{"change", 123}}));
}

// Cut fills the clipboard that Paste then reads, so the text goes from "ab" to "", back to "ab",
// and Undo takes the paste away again.
TEST_F(EditField, ContextMenuEditsAreReportedLikeTypedOnes)
{
    build(ui::THIEdit::Mode::Text, 8);
    type("ab");
    menuAction("Select All");
    menuAction("Cut");
    menuAction("Paste");
    menuAction("Undo");

    EXPECT_EQ(capture.log, (Log{{"change", "a"}, {"change", "ab"}, {"change", ""}, {"change", "ab"}, {"change", ""}}));
    EXPECT_EQ(line()->text(), "");
}

TEST_F(EditField, ContextMenuPasteInNumberModeIsReadAsAnEntry)
{
    build(ui::THIEdit::Mode::Number, 3);
    // Both pastes fit the limit of 3, as "12x" has just three characters, so the second one is
    // turned down by the reading of the number and not shortened by the limit.
    QApplication::clipboard()->setText("12");
    menuAction("Paste");
    QApplication::clipboard()->setText("x");
    menuAction("Paste");

    // "12x" does not parse: the field goes back to the last accepted text.
    EXPECT_EQ(capture.log, (Log{{"change", 12}}));
    EXPECT_EQ(line()->text(), "12");
}

TEST_F(EditField, SetTextIsSilentKeepsTheCaretAndEndsAtNul)
{
    build(ui::THIEdit::Mode::Text, 8);
    type("abc");
    line()->setCursorPosition(1);
    capture.log.clear();

    edit->doText(rt::TData("wxyz"));
    EXPECT_EQ(line()->text(), "wxyz");
    // QLineEdit moves the caret to the end when its text is set, so position 1 has to be put back
    // after the new text is in.
    EXPECT_EQ(line()->cursorPosition(), 1);

    // The explicit length makes a string of one NUL byte; the literal alone would convert to an
    // empty string and test nothing about the NUL.
    edit->doText(rt::TData(std::string("\0", 1)));
    EXPECT_EQ(line()->text(), "");
    edit->doText(rt::TData(7));
    EXPECT_EQ(line()->text(), "7");
    edit->doText(rt::TData("\xC0\xFF"));
    EXPECT_EQ(line()->text(), QString::fromUtf8("Ая"));
    EXPECT_TRUE(capture.log.empty());
}

// The worked case of the editor: "ff" typed in a field that the program
// rewrites at once as "FF" keeps the caret after the typed letters.
TEST_F(EditField, ProgramRewriteDuringTheUserChangeKeepsTheCaret)
{
    build(ui::THIEdit::Mode::Text, 2);
    const rt::EventInput upper{[&](rt::TData text) {
        std::string s = text.toStr();
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Runs inside the report of the user's change, so the field's text is replaced before the
        // handling of that key has ended.
        edit->doText(rt::TData(s));
    }};
    scheme.link(edit->onChange, upper);

    type("ff");

    EXPECT_EQ(line()->text(), "FF");
    EXPECT_EQ(line()->cursorPosition(), 2);
}

// Typing "14" into a field the program rewrites through "0" to "14" within
// the same change: the caret comes back after the 4, so the next key goes to
// the end.
TEST_F(EditField, ProgramTextsInPassingDoNotMoveTheCaretForGood)
{
    build(ui::THIEdit::Mode::Number, 3);
    const rt::EventInput rewrite{[&](rt::TData value) {
        edit->doText(rt::TData(0));
        edit->doText(value);
    }};
    scheme.link(edit->onChange, rewrite);

    // The passing "0" has room for a caret no further than 1. If the caret stayed there after
    // "14", the 3 would go in behind the 1 and give "134".
    type("143");

    EXPECT_EQ(line()->text(), "143");
    EXPECT_EQ(line()->cursorPosition(), 3);
}

// One run in number mode and its expected end state. The program's text is set silently, so it
// leaves no entry in reports. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct NumberCase {
    const char* name;
    const char* programText; // set before typing; nullptr for none
    std::vector<std::string> keys; // each a key sequence; "<bs>", "<home>", "<end>", "<all>" are keys
    Log reports;
    const char* text;
    int caret;
};

class NumberMode : public EditField, public testing::WithParamInterface<NumberCase> {};

TEST_P(NumberMode, ReportsAcceptedEntriesAndRestoresRejectedOnes)
{
    const NumberCase& c = GetParam();
    build(ui::THIEdit::Mode::Number, 3);
    if (c.programText)
        edit->doText(rt::TData(c.programText));
    // A sequence that is none of the bracketed names is typed one character at a time, so "12"
    // counts as two edits and reports 1 and then 12.
    for (const std::string& keys : c.keys) {
        if (keys == "<bs>")
            key(Qt::Key_Backspace);
        else if (keys == "<home>")
            key(Qt::Key_Home);
        else if (keys == "<end>")
            key(Qt::Key_End);
        else if (keys == "<all>")
            selectAll();
        else
            type(keys.c_str());
    }
    EXPECT_EQ(capture.log, c.reports);
    EXPECT_EQ(line()->text(), c.text);
    EXPECT_EQ(line()->cursorPosition(), c.caret);
}

// A "$" alone is unfinished, so "$ff" reports first at "$f" with 15 and then with 255. A rejected
// "z" typed at the start of "12" brings back both the text and the caret at 2. Emptying leaves "0"
// with the caret before it, which is why later cases press End: a 5 then makes "05", read as 5.
// Replacing "7" with "007" reports 0, 0 and 7, so an entry is reported even when its value is the
// same as before.
INSTANTIATE_TEST_SUITE_P(
    Entries, NumberMode,
    testing::Values(
        NumberCase{"decimal", nullptr, {"12"}, {{"change", 1}, {"change", 12}}, "12", 2},
        NumberCase{"dollarHex", nullptr, {"$ff"}, {{"change", 15}, {"change", 255}}, "$ff", 3},
        NumberCase{"zeroXHex", nullptr, {"0x1"}, {{"change", 0}, {"change", 1}}, "0x1", 3},
        NumberCase{"minus", nullptr, {"-5"}, {{"change", -5}}, "-5", 2},
        NumberCase{"plus", nullptr, {"+5"}, {{"change", 5}}, "+5", 2},
        NumberCase{"unfinishedStays", nullptr, {"$"}, {}, "$", 1},
        NumberCase{"typingLimit", nullptr, {"1234"}, {{"change", 1}, {"change", 12}, {"change", 123}}, "123", 3},
        NumberCase{"rejectedGoesBackWithItsCaret", nullptr, {"12", "<home>", "z"}, {{"change", 1}, {"change", 12}},
                   "12", 2},
        NumberCase{"rejectedLetter", nullptr, {"12a"}, {{"change", 1}, {"change", 12}}, "12", 2},
        NumberCase{"rejectedBeforeAnyAcceptedEmpties", nullptr, {"x"}, {}, "", 0},
        // The program's text is not an accepted text.
        NumberCase{"programTextIsNotAccepted", "7", {"<end>", "x"}, {}, "", 0},
        NumberCase{"emptiedBecomesZero", nullptr, {"7", "<bs>"}, {{"change", 7}}, "0", 0},
        NumberCase{"zeroAfterEmptyingIsAccepted", nullptr, {"7", "<bs>", "<end>", "z"}, {{"change", 7}}, "0", 0},
        NumberCase{"typingAfterTheZero", nullptr, {"7", "<bs>", "<end>", "5"}, {{"change", 7}, {"change", 5}}, "05", 2},
        NumberCase{"replacingTheSelection", "143", {"<all>", "1"}, {{"change", 1}}, "1", 1},
        NumberCase{"sameValueAgain", "7", {"<all>", "007"}, {{"change", 0}, {"change", 0}, {"change", 7}}, "007", 3}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

} // namespace
