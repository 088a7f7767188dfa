#include "MainWindowFixture.h"
#include "support/Capture.h"

#include <QLineEdit>
#include <QWindow>

namespace {

class MainWindowSchemeTest : public MainWindowFixture {
protected:
    bool onTop() const { return window()->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); }
};

TEST_F(MainWindowSchemeTest, BuildsTheWindowHiddenWithItsTimers)
{
    QWidget* window = scheme.mainForm.native().window;
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Brindlemax и конвертер текста в коды для LED индикатора"));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowIcon().isNull());

    ASSERT_EQ(clocks.count(), 2u);
    EXPECT_FALSE(reconvertClock().running());
    EXPECT_TRUE(startupClock().running());
    EXPECT_EQ(startupClock().interval(), 10);
}

TEST_F(MainWindowSchemeTest, NothingIsDeliveredBeforeStart)
{
    startupClock().tick();
    EXPECT_FALSE(scheme.stayOnTopBox.native().box->isChecked());
    EXPECT_FALSE(onTop());
}

TEST_F(MainWindowSchemeTest, StartChecksStayOnTopAndShowsTheInitialState)
{
    scheme.start();

    QWidget* window = scheme.mainForm.native().window;
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(scheme.stayOnTopBox.native().box->isChecked());
    EXPECT_TRUE(onTop());
    EXPECT_FALSE(scheme.commonAnodeBox.native().box->isChecked());
    EXPECT_EQ(scheme.codeMemo.text.get(),
              rt::TData(rt::cp1251FromUtf8("Вверх вводится текст.\r\n"
                                           "Здесь появляется 7SegLED-код в виде \"$xx,\"\r\n"
                                           "Сегменты в байте расположены так: %HGFEDCBA")));
    EXPECT_EQ(scheme.inputMemo.text.get(), rt::TData(""));
}

TEST_F(MainWindowSchemeTest, TheWindowIsCentredOnItsScreen)
{
    scheme.start();
    QWidget* window = scheme.mainForm.native().window;
    const QRect screen = window->screen()->geometry();
    // Centred by its outer size, which includes a frame of a few pixels.
    EXPECT_NEAR(window->x() + window->width() / 2, screen.width() / 2, 5);
    EXPECT_NEAR(window->y() + window->height() / 2, screen.height() / 2, 15);
}

TEST_F(MainWindowSchemeTest, StartupTimerResetsTheAnodeBoxOnceWithoutReconverting)
{
    testing_support::Capture capture;
    scheme.link(scheme.commonAnodeBox.onCheck, capture.input("anode check"));
    scheme.start();

    startupClock().tick();
    startupClock().tick();

    EXPECT_EQ(capture.log, (std::vector<testing_support::Capture::Entry>{{"anode check", 0}}));
    EXPECT_FALSE(startupClock().running());
    EXPECT_FALSE(reconvertClock().running());
}

TEST_F(MainWindowSchemeTest, UserClickOnTheAnodeBoxStartsTheReconvertTimer)
{
    scheme.start();
    startupClock().tick();

    QTest::mouseClick(scheme.commonAnodeBox.native().box, Qt::LeftButton);

    EXPECT_TRUE(scheme.commonAnodeBox.native().box->isChecked());
    EXPECT_TRUE(reconvertClock().running());
    reconvertClock().tick();
    EXPECT_FALSE(reconvertClock().running());
}

TEST_F(MainWindowSchemeTest, StayOnTopFollowsItsBox)
{
    scheme.start();
    const QRect before = scheme.mainForm.native().window->geometry();
    QCheckBox* box = scheme.stayOnTopBox.native().box;

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(onTop());

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(onTop());
    EXPECT_EQ(scheme.mainForm.native().window->geometry(), before);
}

} // namespace

namespace {

TEST_F(MainWindowSchemeTest, TabVisitsTheControlsInCreationOrderAndShiftTabGoesBack)
{
    scheme.start();
    window()->activateWindow();
    QApplication::setActiveWindow(window());
    inputEdit()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), inputEdit());

    std::vector<QWidget*> forward{inputEdit()};
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.push_back(QApplication::focusWidget());
    }
    // The window's own controls first, then the segment editor's fields.
    EXPECT_EQ(forward[1], codeEdit());
    EXPECT_EQ(forward[2], anodeBox());
    EXPECT_EQ(forward[3], scheme.stayOnTopBox.native().box.data());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(forward[4])) << forward[4]->metaObject()->className();

    for (int i = 16; i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), forward[i - 1]) << "step back to " << i - 1;
    }
}

} // namespace
