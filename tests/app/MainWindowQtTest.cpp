// What the Qt realisation promises of the main window beyond the rules: its
// frame, fonts, colours, focus chain and scrolling.
#include "../editor/EditorTestScheme.h"
#include "QtMainWindowFixture.h"
#include "ui/qt/Style.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QWheelEvent>
#include <QWindow>

namespace {

class MainWindowOnQt : public QtMainWindowFixture {
protected:
    // The flag is read from the native window, not from the widget's own flags. Qt gives no window
    // handle until the native window exists, so call this only after scheme.start().
    bool onTop() const { return window()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); }
    QCheckBox* anodeBox() const { return ui::qt::widgetOf(scheme.commonAnodeBox); }
};

TEST_F(MainWindowOnQt, TheWindowHasAFixedSizeNoMaximizeButtonAndAnIcon)
{
    QWidget* window = ui::qt::windowOf(scheme.mainForm);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(MainWindowOnQt, TheWindowIsCentredOnItsScreen)
{
    scheme.start();
    QWidget* window = ui::qt::windowOf(scheme.mainForm);
    const QRect screen = window->screen()->geometry();
    // Centred by its outer size, which includes a frame of a few pixels.
    EXPECT_NEAR(window->x() + window->width() / 2, screen.width() / 2, 5);
    // In Qt x() and y() include the frame while width() and height() leave it out, so the sum
    // misses the true centre by half the frame. The title bar makes that larger vertically: 20
    // pixels of frame height would shift it by 10, hence the wider tolerance.
    EXPECT_NEAR(window->y() + window->height() / 2, screen.height() / 2, 15);
}

TEST_F(MainWindowOnQt, TabVisitsTheControlsInCreationOrderAndShiftTabGoesBack)
{
    scheme.start();
    window()->activateWindow();
    // QApplication::focusWidget() answers only for the active window, and activateWindow() is
    // merely a request to the platform. Without an active window the focus checks below would have
    // no widget to compare.
    QApplication::setActiveWindow(window());
    inputEdit()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), inputEdit());

    // forward[i] is the control focused after i Tabs, with the starting memo at index 0, so the
    // list ends with 17 entries.
    std::vector<QWidget*> forward{inputEdit()};
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.push_back(QApplication::focusWidget());
    }
    // The window's own controls first, then the segment editor's fields.
    EXPECT_EQ(forward[1], codeEdit());
    EXPECT_EQ(forward[2], anodeBox());
    EXPECT_EQ(forward[3], ui::qt::widgetOf(scheme.stayOnTopBox));
    // Only the type is checked here: the first stop after the window's own controls must be a line
    // edit, whichever field it is.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(forward[4])) << forward[4]->metaObject()->className();

    // The focus stands on forward[16] when this begins, so the first step back must reach
    // forward[15] and the last one forward[0], the input memo.
    for (int i = 16; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), forward[i - 1]) << "step back to " << i - 1;
    }
}

// The client area keeps its design size, 954 x 232 inside the 960 x 260 outer
// size, and the status bar is added below it: the window grows by the bar.
TEST_F(MainWindowOnQt, TheStatusBarStandsBelowTheClientAreaWithItsCentredLine)
{
    scheme.start();
    QWidget* client = ui::qt::clientOf(scheme.mainForm);
    QLabel* bar = ui::qt::widgetOf(scheme.statusBar);
    ASSERT_NE(bar, nullptr);

    EXPECT_EQ(client->geometry(), QRect(0, 0, 954, 232));
    EXPECT_EQ(bar->text(), QString::fromUtf8("Brindlemax 1.0 · вопросы и пожелания: brindlemax@example.org"));
    EXPECT_EQ(bar->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(bar->isVisible());
    // The bar's height is taken from the widget in the checks below instead of being fixed, so a
    // height of zero has to be ruled out first or they would pass with no visible bar.
    EXPECT_GT(bar->height(), 0);
    // The bar starts at y = 232, exactly where the client area ends, and spans its full width of
    // 954.
    EXPECT_EQ(bar->geometry(), QRect(0, 232, 954, bar->height()));
    EXPECT_EQ(window()->size(), QSize(954, 232 + bar->height()));
}

// Both memos: the memo font on the window colour, lines wrapped at the right
// edge, no scroll bars. The segment editor's fields: the control font on the
// window colour.
TEST_F(MainWindowOnQt, MemosAndFieldsHaveTheirFontsAndColours)
{
    // The expected background is the application palette's Base colour, so the test holds under
    // whatever palette the platform supplies.
    const QColor windowColour = QApplication::palette().color(QPalette::Base);
    for (QPlainTextEdit* memo : {inputEdit(), codeEdit()}) {
        const std::string name = memo == inputEdit() ? "input memo" : "code memo";
        // Consolas, or the stand-in of it that is installed.
        EXPECT_EQ(memo->font(), ui::qt::fontOf({.family = "Consolas", .points = 10})) << name;
        EXPECT_EQ(memo->font().pointSize(), 10) << name;
        EXPECT_FALSE(memo->font().bold()) << name;
        EXPECT_EQ(memo->palette().color(QPalette::Base), windowColour) << name;
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth) << name;
        EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere) << name;
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << name;
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << name;
    }
    EXPECT_EQ(inputEdit()->geometry(), QRect(308, 10, 636, 60));
    EXPECT_EQ(codeEdit()->geometry(), QRect(308, 85, 636, 60));

    // The four fields belong to the segment editor and not to the window's scheme, so they are
    // reached through the client area's widget.
    const editor_tests::PanelView panel(*ui::qt::clientOf(scheme.mainForm));
    for (QLineEdit* field : {panel.charField, panel.decField, panel.hexField, panel.binField}) {
        ASSERT_NE(field, nullptr);
        // The family is compared with what fontOf() resolves, since the named font may not be
        // installed; size and weight are checked on their own below.
        EXPECT_EQ(field->font().family(), ui::qt::fontOf({.family = "MS Sans Serif"}).family())
            << field->x() << "," << field->y();
        EXPECT_EQ(field->font().pointSize(), 8);
        EXPECT_FALSE(field->font().bold());
        EXPECT_EQ(field->palette().color(QPalette::Base), windowColour);
        EXPECT_TRUE(field->hasFrame());
    }
}

// Assistive tools read each memo by what it holds, and each check box of
// the window by its caption.
TEST_F(MainWindowOnQt, TheMemosAndBoxesAreNamed)
{
    const std::pair<QWidget*, const char*> named[] = {{inputEdit(), "Текст для перевода в коды"},
                                                      {codeEdit(), "Коды текста в виде $xx,"},
                                                      {anodeBox(), "Общий анод"},
                                                      {ui::qt::widgetOf(scheme.stayOnTopBox), "Поверх всех окон"}};
    for (const auto& [widget, name] : named) {
        // The name is asked of the accessibility interface, the same way a screen reader gets it,
        // and not read from a widget property.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name));
    }
}

// The memo does not stop taking text when it is full: what is out of sight
// is reached with the caret keys and the mouse wheel, and reads whole.
TEST_F(MainWindowOnQt, TextBeyondWhatTheMemoShowsIsReachable)
{
    startAndBroadcast();
    QPlainTextEdit* memo = inputEdit();
    QStringList lines;
    for (int i = 1; i <= 12; ++i)
        lines << QStringLiteral("line %1").arg(i);
    typeInto(memo, lines.join(QLatin1Char('\n')));

    // Line breaks typed as a single newline are held in the memo's text property as a carriage
    // return and a newline.
    EXPECT_EQ(scheme.inputMemo.text.get()->toStr(), lines.join(QStringLiteral("\r\n")).toStdString());
    const QRect shown = memo->viewport()->rect();
    // cursorRect() is in viewport coordinates, so it moves as the memo scrolls. The caret counts
    // as shown only when its whole rectangle lies inside the viewport.
    const auto caretShown = [&] { return shown.contains(memo->cursorRect()); };
    const auto lineShown = [&](int line) {
        return shown.contains(memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(line))));
    };
    // If the first and the last line fitted together, nothing would have to scroll and the checks
    // below would prove nothing.
    ASSERT_FALSE(lineShown(0) && lineShown(11)) << "the memo shows all twelve lines: no test";
    EXPECT_TRUE(caretShown());
    EXPECT_TRUE(lineShown(11));

    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(caretShown());
    EXPECT_TRUE(lineShown(0));
    // The caret is in block 0 after Ctrl+Home, so eleven steps down end in block 11. Down moves by
    // visual line, so this count relies on the lines being too short to wrap.
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(memo, Qt::Key_Down);
    EXPECT_EQ(memo->textCursor().blockNumber(), 11);
    EXPECT_TRUE(caretShown());
    EXPECT_TRUE(lineShown(11));
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(memo, Qt::Key_Up);
    EXPECT_TRUE(lineShown(0));
    // How far a page goes depends on the height of the viewport, so the keys repeat until the line
    // is in sight. The limit of 12 ends the loop if paging does not scroll, and the check after it
    // then fails.
    for (int i = 0; i < 12 && !lineShown(11); ++i)
        QTest::keyClick(memo, Qt::Key_PageDown);
    EXPECT_TRUE(lineShown(11));
    EXPECT_TRUE(caretShown());
    for (int i = 0; i < 12 && !lineShown(0); ++i)
        QTest::keyClick(memo, Qt::Key_PageUp);
    EXPECT_TRUE(lineShown(0));
    EXPECT_TRUE(caretShown());
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(lineShown(11));
    // Back to the top, so that the wheel starts from a known position.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);

    // Qt counts wheel turns in eighths of a degree and a usual notch is 120, so steps is a number
    // of notches: -1 scrolls one notch towards the end, 1 towards the start. The event goes to the
    // viewport, which is where a scroll area takes its wheel input.
    const auto wheel = [&](int steps) {
        const QPointF at = memo->viewport()->rect().center();
        QWheelEvent event(at, memo->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(memo->viewport(), &event);
    };
    for (int i = 0; i < 12 && !lineShown(11); ++i)
        wheel(-1);
    EXPECT_TRUE(lineShown(11));
    // Seeing the last line must have cost the first one, which shows that the wheel really
    // scrolled.
    EXPECT_FALSE(lineShown(0));
    for (int i = 0; i < 12 && !lineShown(0); ++i)
        wheel(1);
    EXPECT_TRUE(lineShown(0));
    // Neither the caret keys nor the wheel may alter the text.
    EXPECT_EQ(scheme.inputMemo.text.get()->toStr(), lines.join(QStringLiteral("\r\n")).toStdString());
}

TEST_F(MainWindowOnQt, StayOnTopFollowsItsBox)
{
    scheme.start();
    // Qt may have to re-create or re-show a window to change its stay-on-top flag, so the geometry
    // is kept to prove that the window has not moved.
    const QRect before = ui::qt::windowOf(scheme.mainForm)->geometry();
    QCheckBox* box = ui::qt::widgetOf(scheme.stayOnTopBox);

    // start() leaves the box checked, so the first click clears it and the second sets it again.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(onTop());

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(onTop());
    EXPECT_EQ(ui::qt::windowOf(scheme.mainForm)->geometry(), before);
}

} // namespace
