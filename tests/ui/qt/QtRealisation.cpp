/*
 * Supplies the contract tests with a stage made of real Qt widgets. realisationsUnderTest hands
 * out a factory for QtStage, which owns the test window and wraps a control's widget in a driver
 * for text, check box or scroll bar. The drivers turn abstract steps such as typing, pressing a
 * key or clicking a part into QTest events, and read the result back from the widget. They hold
 * plain pointers to widgets they do not own, so a driver may be used only while its control
 * exists.
 */
#include "contract/Realisation.h"
#include "support/TestWindow.h"
#include "ui/Text.h"

#include "support/ContextMenu.h"
#include "support/ScrollBarParts.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextDocument>

// The contract on the Qt realisation: real widgets in a shown window,
// worked through QTest's keys and mouse and the clipboard.
namespace contract {
namespace {

// Passes the length along, so a NUL inside the text does not cut it short.
QString qstring(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::u16string plainText(const QLineEdit& edit)
{
    return edit.text().toStdU16String();
}
// The text as it stands, with "\n" for the toolkit's paragraph and line
// separators; toPlainText() would also turn no-break spaces into spaces.
std::u16string plainText(const QPlainTextEdit& edit)
{
    std::u16string text = edit.document()->toRawText().toStdU16String();
    for (char16_t& c : text)
        if (c == u'\u2029' || c == u'\u2028')
            c = u'\n';
    return text;
}
int caretOf(const QLineEdit& edit)
{
    return edit.cursorPosition();
}
// Counted in UTF-16 units with one position for each separator, so it indexes the string from
// plainText, which swaps separators one for one.
int caretOf(const QPlainTextEdit& edit)
{
    return edit.textCursor().position();
}
void placeCaret(QLineEdit& edit, int caret)
{
    edit.setCursorPosition(caret);
}
void placeCaret(QPlainTextEdit& edit, int caret)
{
    // textCursor() returns a copy; moving it has no effect on the memo until setTextCursor puts it
    // back.
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(caret);
    edit.setTextCursor(cursor);
}

// One driver for both text widgets: the overloads of plainText, caretOf and placeCaret above make
// up the difference. They have to be declared before this template, since the widget types are
// global and a later overload in this namespace would not be found.
template <class Widget>
class QtText final : public TextDriver {
public:
    // Making a driver moves the focus to its widget, so with two drivers the one made last has it.
    explicit QtText(Widget* widget) : widget_(widget) { widget_->setFocus(); }

    // A character the keyboard has a key for comes as that key; any other
    // as the text of a key the toolkit does not know, as a layout of
    // another script sends it.
    void type(const std::string& utf8) override
    {
        // Goes by whole code points, so a character outside the basic plane arrives as one key
        // event with both its surrogates and not as two halves.
        for (char32_t c : QString::fromUtf8(utf8.c_str()).toUcs4()) {
            if (c == U'\n')
                QTest::keyClick(widget_, Qt::Key_Return);
            else if (c < 0x80)
                QTest::keyClick(widget_, static_cast<char>(c));
            else
                QTest::sendKeyEvent(QTest::KeyAction::Click, widget_, Qt::Key_unknown, QString::fromUcs4(&c, 1), {});
        }
    }
    void press(Key key) override
    {
        switch (key) {
        case Key::Backspace:
            return QTest::keyClick(widget_, Qt::Key_Backspace);
        case Key::Delete:
            return QTest::keyClick(widget_, Qt::Key_Delete);
        case Key::Home:
            return QTest::keyClick(widget_, Qt::Key_Home);
        case Key::End:
            return QTest::keyClick(widget_, Qt::Key_End);
        case Key::SelectAll:
            return QTest::keyClick(widget_, Qt::Key_A, Qt::ControlModifier);
        }
    }
    void paste(const std::string& utf8) override
    {
        QApplication::clipboard()->setText(qstring(utf8));
        QTest::keyClick(widget_, Qt::Key_V, Qt::ControlModifier);
    }
    // Differs from paste() only in the way in: the same clipboard text, but taken through the
    // menu's action and not the shortcut.
    void pasteFromMenu(const std::string& utf8) override
    {
        QApplication::clipboard()->setText(qstring(utf8));
        testing_support::pickFromContextMenu(widget_, "Paste");
    }
    void place(int caret) override { placeCaret(*widget_, caret); }
    std::u16string text() const override { return plainText(*widget_); }
    int caret() const override { return caretOf(*widget_); }

private:
    Widget* widget_;
};

class QtBox final : public CheckBoxDriver {
public:
    explicit QtBox(QCheckBox* box) : box_(box) { box_->setFocus(); }
    void click() override { QTest::mouseClick(box_, Qt::LeftButton); }
    void pressSpace() override { QTest::keyClick(box_, Qt::Key_Space); }
    bool checked() const override { return box_->isChecked(); }

private:
    QCheckBox* box_;
};

class QtBar final : public ScrollBarDriver {
public:
    explicit QtBar(QScrollBar* bar) : bar_(bar) { bar_->setFocus(); }
    void click(ScrollPart part) override
    {
        // Indexed by the value of ScrollPart, so the order here has to match that enumeration:
        // line back, line on, page back, page on.
        const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                            QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage};
        QTest::mouseClick(bar_, Qt::LeftButton, {}, testing_support::centreOf(*bar_, parts[static_cast<int>(part)]));
    }
    void press(ScrollKey key) override
    {
        // Indexed by the value of ScrollKey in the same way; reordering either side alone would
        // send the wrong key.
        const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        QTest::keyClick(bar_, keys[static_cast<int>(key)]);
    }
    int position() const override { return bar_->value(); }

private:
    QScrollBar* bar_;
};

class QtStage final : public Stage {
public:
    ui::Surface& surface() override { return window_.surface; }
    ui::Toolkit& toolkit() override { return window_.toolkit; }
    // A window is exposed some time after show() returns, so this waits for it before clicks and
    // keys are sent.
    void show() override
    {
        window_.top.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_.top));
    }
    // Clicks the window, which finds the click's target as the system would.
    void click(ui::Point at) override
    {
        // The point is given in the client area, while the event goes to the top window, so it is
        // mapped from one to the other first.
        QTest::mouseClick(window_.top.windowHandle(), Qt::LeftButton, {},
                          window_.client.mapTo(&window_.top, QPoint(at.x, at.y)));
    }
    std::unique_ptr<TextDriver> drive(ui::THIEdit& edit) override
    {
        return std::make_unique<QtText<QLineEdit>>(ui::qt::widgetOf(edit));
    }
    std::unique_ptr<TextDriver> drive(ui::THIMemo& memo) override
    {
        return std::make_unique<QtText<QPlainTextEdit>>(ui::qt::widgetOf(memo));
    }
    std::unique_ptr<CheckBoxDriver> drive(ui::THICheckBox& box) override
    {
        return std::make_unique<QtBox>(ui::qt::widgetOf(box));
    }
    std::unique_ptr<ScrollBarDriver> drive(ui::THIScrollBar& bar) override
    {
        return std::make_unique<QtBar>(ui::qt::widgetOf(bar));
    }

private:
    testing_support::TestWindow window_;
};

} // namespace

// Gives a factory and not a stage, so each call makes a new window with nothing left over from an
// earlier test. It stands outside the unnamed namespace so that other files can link to it.
std::vector<Realisation> realisationsUnderTest()
{
    return {{"Qt", [] { return std::make_unique<QtStage>(); }}};
}

} // namespace contract
