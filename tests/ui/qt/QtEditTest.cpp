/*
 * Works the real Qt line edit behind a THIEdit in a shown window, to check when its font may fall
 * back on other fonts and that edits picked from its context menu are reported. Each test calls
 * build first, which makes the field, links its onChange to the capture log and gives it the
 * focus. Typing, pasting, menu picks and input method events then go to the widget that line()
 * finds, and the results are read from that widget or from the log.
 */
#include "ui/Edit.h"
#include "ui/qt/Controls.h"
#include "support/Capture.h"
#include "support/WindowSchemeFixture.h"
#include "support/ContextMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>

// What a Qt field does beyond the contract of the kind (contract/EditContract.cpp).
namespace {

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

class QtEdit : public testing_support::WindowSchemeFixture {
protected:
    // Has to come before line(), paste() and menuAction(), as edit is null until it has run. The
    // focus is asked for last, once the window is shown.
    void build(ui::THIEdit::Mode mode, int typingLimit)
    {
        edit = &scheme.make<ui::THIEdit>(surface,
                                         ui::THIEdit::Settings{.rect = {10, 10, 65, 20},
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
    // Overwrites the clipboard and sends Ctrl+V, so the text enters by the user's path and not
    // through setText.
    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(line(), Qt::Key_V, Qt::ControlModifier);
    }
    void menuAction(const char* name) { testing_support::pickFromContextMenu(line(), name); }

    ui::THIEdit* edit = nullptr;
};

// A field asks for no fallback fonts while its own font draws all it shows,
// the program's text, the user's and what an input method composes alike.
TEST_F(QtEdit, TakesTheFallbackFontsOnlyWhileItShowsWhatItsFontLacks)
{
    build(ui::THIEdit::Mode::Text, 8);
    const QString family = line()->font().family();
    // Reads the widget's font anew at each call, because the field may change it with every text.
    const auto merges = [this] { return !(line()->font().styleStrategy() & QFont::NoFontMerging); };
    EXPECT_FALSE(merges());
    edit->control().setText(u"\a");
    EXPECT_FALSE(merges());
    edit->control().setText(u"中");
    EXPECT_TRUE(merges());
    edit->control().setText(u"Ж");
    EXPECT_FALSE(merges());

    // Composed text is not yet part of the line edit's text(), so the font has to be chosen with
    // it counted in. The empty event below ends the composition, leaving only the Cyrillic letter.
    QInputMethodEvent composing(QStringLiteral("中"), {});
    QApplication::sendEvent(line(), &composing);
    EXPECT_TRUE(merges());
    QInputMethodEvent cancelled;
    QApplication::sendEvent(line(), &cancelled);
    EXPECT_FALSE(merges());

    QTest::keyClicks(line(), "z");
    EXPECT_FALSE(merges());
    paste(QStringLiteral("z中"));
    EXPECT_TRUE(merges());
    EXPECT_EQ(line()->font().family(), family);
}

TEST_F(QtEdit, ContextMenuEditsAreReportedLikeTypedOnes)
{
    build(ui::THIEdit::Mode::Text, 8);
    QTest::keyClicks(line(), "ab");
    // Selecting changes no text and so logs nothing: the five entries are two keys, then Cut,
    // Paste and Undo.
    menuAction("Select All");
    menuAction("Cut");
    menuAction("Paste");
    menuAction("Undo");

    EXPECT_EQ(capture.log, (Log{{"change", "a"}, {"change", "ab"}, {"change", ""}, {"change", "ab"}, {"change", ""}}));
    EXPECT_EQ(line()->text(), "");
}

} // namespace
