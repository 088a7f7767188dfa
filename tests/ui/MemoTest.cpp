/*
 * Runs a THIMemo on a real Qt text edit, through its inputs, its linked source and a user's edits.
 * makeMemo links onChange only once the memo has its starting text, so that text is not in the
 * log. No test starts the scheme; the fixture's constructor switches delivery on by hand instead.
 */
#include "runtime/Cp1251.h"
#include "support/Capture.h"
#include "ui/Memo.h"
#include "ui/qt/MemoNative.h"
#include "ui/qt/Surface.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

class MemoTest : public ::testing::Test {
protected:
    MemoTest() : surface(&window), scheme(runtime)
    {
        window.resize(700, 100);
        runtime.delivery.on = true;
    }

    ui::THIMemo& makeMemo(const std::string& text = "")
    {
        auto& memo = scheme.make<ui::THIMemo>(surface, ui::THIMemo::Settings{.rect = {0, 0, 636, 60}, .text = text});
        scheme.link(memo.onChange, capture.input("change"));
        return memo;
    }
    static QPlainTextEdit* edit(ui::THIMemo& memo) { return memo.native().edit; }

    // The order matters: the surface is built on the window, the scheme on the runtime, and the
    // capture by the scheme. Destruction runs backwards, so the scheme goes before the runtime and
    // the window.
    QWidget window;
    ui::Surface surface;
    rt::Runtime runtime;
    rt::Scheme scheme;
    Capture& capture = scheme.make<Capture>();
};

TEST_F(MemoTest, ClearThenAppendEachFireOnceAndLeaveExactlyTheLine)
{
    auto& memo = makeMemo("old\ntext");

    memo.doClear({});
    memo.doAdd(rt::TData("$06,$5B,"));

    EXPECT_EQ(memo.text.get(), rt::TData("$06,$5B,"));
    // A change made by the program reports null, once per call, whereas a user's edit reports the
    // whole text.
    EXPECT_EQ(capture.log, (Log{{"change", {}}, {"change", {}}}));
}

TEST_F(MemoTest, AppendLineRules)
{
    struct Case {
        const char* before;
        const char* line;
        const char* after; // as read
    };
    // A break follows the added line too, and reading drops one final break after a non-empty last
    // line. So "x" plus "y" makes "x\ny\n" and reads without the last break, while "x" plus ""
    // makes "x\n\n" and keeps both.
    const Case cases[] = {
        {"", "", "\r\n"},           // an empty line after a clear leaves one break
        {"", "a\r\nb", "a\r\nb"},  // line breaks inside the line are kept
        {"x", "y", "x\r\ny"},      // a non-empty last line gets a break first
        {"x\n", "y", "x\r\ny"},    // an empty last line does not
        {"x", "", "x\r\n\r\n"},
    };
    for (const Case& c : cases) {
        auto& memo = makeMemo(c.before);
        memo.doAdd(rt::TData(c.line));
        EXPECT_EQ(memo.text.get(), rt::TData(c.after)) << c.before << " + " << c.line;
    }
}

TEST_F(MemoTest, AppendTakesItsLineFromTheLinkedSource)
{
    auto& memo = makeMemo();
    const rt::DataOutput source([] { return std::optional<rt::TData>(rt::TData("from source")); });
    scheme.link(memo.str, source);

    // With str linked, the value that comes with the event only triggers the append and is not the
    // line.
    memo.doAdd(rt::TData("trigger"));

    EXPECT_EQ(memo.text.get(), rt::TData("from source"));
}

TEST_F(MemoTest, UserTypingFiresTheWholeTextAfterEveryEdit)
{
    auto& memo = makeMemo();
    window.show();
    QTest::keyClicks(edit(memo), "ab");

    EXPECT_EQ(capture.log, (Log{{"change", "a"}, {"change", "ab"}}));
}

TEST_F(MemoTest, TextOutsideTheCodePageBecomesQuestionMarksInTheMemo)
{
    auto& memo = makeMemo();
    window.show();
    edit(memo)->setFocus();
    edit(memo)->insertPlainText(QString::fromUtf8("Ж€✓😀z"));

    // The euro sign is in the code page and stays. The emoji takes two UTF-16 units but becomes a
    // single question mark, so five characters remain and the caret belongs after the z, at 5.
    EXPECT_EQ(edit(memo)->toPlainText(), QString::fromUtf8("Ж€??z"));
    EXPECT_EQ(memo.text.get(), rt::TData(rt::cp1251FromUtf8("Ж€??z")));
    EXPECT_EQ(edit(memo)->textCursor().position(), 5);
    ASSERT_FALSE(capture.log.empty());
    EXPECT_EQ(capture.log.back(), (Capture::Entry{"change", rt::cp1251FromUtf8("Ж€??z")}));
}

TEST_F(MemoTest, TabMovesTheFocusInsteadOfTypingATab)
{
    auto& memo = makeMemo();
    EXPECT_TRUE(edit(memo)->tabChangesFocus());
}

} // namespace
