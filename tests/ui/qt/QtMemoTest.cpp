#include "runtime/Cp1251.h"
#include "support/Capture.h"
#include "ui/Memo.h"
#include "ui/qt/Controls.h"
#include "support/WindowSchemeFixture.h"

#include <QCoreApplication>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

// What a Qt memo does beyond the contract of the kind (contract/MemoContract.cpp).
namespace {

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

class QtMemo : public testing_support::WindowSchemeFixture {
protected:
    QtMemo()
    {
        top.resize(700, 100);
        start();
    }

    ui::THIMemo& makeMemo(const std::string& text = "")
    {
        auto& memo = scheme.make<ui::THIMemo>(surface, ui::THIMemo::Settings{.rect = {0, 0, 636, 60}, .text = text});
        scheme.link(memo.onChange, capture.input("change"));
        return memo;
    }
    static QPlainTextEdit* edit(ui::THIMemo& memo) { return ui::qt::widgetOf(memo); }
};

TEST_F(QtMemo, TextOutsideTheCodePageBecomesQuestionMarksInTheMemo)
{
    auto& memo = makeMemo();
    top.show();
    edit(memo)->setFocus();
    edit(memo)->insertPlainText(QString::fromUtf8("Ж€✓😀z"));
    // A change from outside the control's own event handling is reported
    // once the event loop runs again.
    QCoreApplication::processEvents();

    EXPECT_EQ(edit(memo)->toPlainText(), QString::fromUtf8("Ж€??z"));
    EXPECT_EQ(memo.text.get(), rt::TData(rt::cp1251FromUtf8("Ж€??z")));
    EXPECT_EQ(edit(memo)->textCursor().position(), 5);
    ASSERT_FALSE(capture.log.empty());
    EXPECT_EQ(capture.log.back(), (Capture::Entry{"change", rt::cp1251FromUtf8("Ж€??z")}));
}

// What the user puts in reads back byte for byte: the no-break space is
// 0xA0 of the code page, not a space, and the toolkit's line separator
// (Shift+Enter, or pasted) is a line break like any other.
TEST_F(QtMemo, UserTextReadsAsTheMemoShowsIt)
{
    struct Case {
        const char* inserted; // UTF-8
        const char* shown;    // UTF-8, what the memo then holds
        const char* read;     // Windows-1251 from UTF-8
    };
    const Case cases[] = {
        {"A\u00A0B", "A\u00A0B", "A\u00A0B"},
        {"\u00A0", "\u00A0", "\u00A0"},
        {"a\u2028b", "a\u2028b", "a\r\nb"},
        {"a\u2029b", "a\u2029b", "a\r\nb"},
        {"a\u2028", "a\u2028", "a"},
        // Replacing a character outside the code page keeps every other one.
        {"\u2713\u00A0x\u2028y", "?\u00A0x\u2029y", "?\u00A0x\r\ny"},
    };
    top.show();
    for (const Case& c : cases) {
        auto& memo = makeMemo();
        capture.log.clear();
        edit(memo)->setFocus();
        edit(memo)->insertPlainText(QString::fromUtf8(c.inserted));
        QCoreApplication::processEvents();

        EXPECT_EQ(edit(memo)->document()->toRawText(), QString::fromUtf8(c.shown)) << c.inserted;
        EXPECT_EQ(memo.text.get(), rt::TData(rt::cp1251FromUtf8(c.read))) << c.inserted;
        ASSERT_FALSE(capture.log.empty());
        EXPECT_EQ(capture.log.back(), (Capture::Entry{"change", rt::cp1251FromUtf8(c.read)})) << c.inserted;
    }
}

TEST_F(QtMemo, ShiftEnterBreaksTheLine)
{
    auto& memo = makeMemo();
    top.show();
    edit(memo)->setFocus();
    QTest::keyClicks(edit(memo), "a");
    QTest::keyClick(edit(memo), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(edit(memo), "b");

    EXPECT_EQ(memo.text.get(), rt::TData("a\r\nb"));
}

// The toolkit keeps its paragraph separator where the contract reads "\n".
TEST_F(QtMemo, AppendedNoBreakSpaceStaysOne)
{
    auto& memo = makeMemo("x\u00A0");
    memo.doAdd(rt::TData("y\xA0z"));

    EXPECT_EQ(edit(memo)->document()->toRawText(), QString::fromUtf8("x\u00A0\u2029y\u00A0z"));
    EXPECT_EQ(memo.text.get(), rt::TData("x\xA0\r\ny\xA0z"));
}

// The selection is drawn in its active colours when the memo has no focus,
// also where the platform's inactive colours differ from them.
TEST_F(QtMemo, KeepsItsSelectionShownWithoutFocus)
{
    QPalette dimmed = top.palette();
    dimmed.setColor(QPalette::Active, QPalette::Highlight, Qt::darkBlue);
    dimmed.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    dimmed.setColor(QPalette::Inactive, QPalette::Highlight, Qt::lightGray);
    dimmed.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::darkGray);
    top.setPalette(dimmed);
    auto& memo = makeMemo("text");
    const QPalette shown = edit(memo)->palette();

    EXPECT_EQ(shown.color(QPalette::Inactive, QPalette::Highlight), QColor(Qt::darkBlue));
    EXPECT_EQ(shown.color(QPalette::Inactive, QPalette::HighlightedText), QColor(Qt::white));
}

TEST_F(QtMemo, TabMovesTheFocusInsteadOfTypingATab)
{
    auto& memo = makeMemo();
    EXPECT_TRUE(edit(memo)->tabChangesFocus());
}

} // namespace
