/*
 * Drives the Qt scroll bar with real key and mouse events and checks which positions it reports
 * and where it ends up. The fixture puts the bar and a line edit in one window, links the bar's
 * position event to a capture, starts the scheme and waits until the window is on screen. User
 * actions must show up in the capture's log, while positions set by the program must not.
 */
#include "ui/ScrollBar.h"
#include "ui/qt/Controls.h"
#include "support/Capture.h"
#include "support/WindowSchemeFixture.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

// The line edit and the bar are member initialisers, so both exist before the constructor body
// links the event and shows the window.
class CodeScrollBar : public testing_support::WindowSchemeFixture {
protected:
    CodeScrollBar()
    {
        top.resize(100, 140);
        scheme.link(scrollBar.onPosition, capture.input("position"));
        start();
        top.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
    }

    QScrollBar* bar() const { return ui::qt::widgetOf(scrollBar); }

    // The centre of one of the bar's parts, in the bar's coordinates.
    QPoint centreOf(QStyle::SubControl part) const
    {
        // Filled in by hand because QScrollBar's own initStyleOption is protected. The rectangles
        // depend on the slider's current position, so ask again after each move instead of keeping
        // a point.
        QStyleOptionSlider option;
        option.initFrom(bar());
        option.orientation = bar()->orientation();
        option.minimum = bar()->minimum();
        option.maximum = bar()->maximum();
        option.sliderPosition = bar()->sliderPosition();
        option.sliderValue = bar()->value();
        option.singleStep = bar()->singleStep();
        option.pageStep = bar()->pageStep();
        option.upsideDown = bar()->invertedAppearance();
        return bar()->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar()).center();
    }

    void key(Qt::Key key) { QTest::keyClick(bar(), key); }

    // Declared before the bar, so it is created first and comes before it in the tab order; the
    // window owns it.
    QLineEdit& before = *new QLineEdit(&top); // the control Tab comes from
    ui::THIScrollBar& scrollBar = scheme.make<ui::THIScrollBar>(surface, ui::THIScrollBar::Settings{.rect = {57, 10, 20, 110}});
};

// The settings give only the rectangle, so the range, page and step are the defaults.
TEST_F(CodeScrollBar, RangeIsZeroTo255WithAPageOf32)
{
    EXPECT_EQ(bar()->minimum(), 0);
    EXPECT_EQ(bar()->maximum(), 255);
    EXPECT_EQ(bar()->pageStep(), 32);
    EXPECT_EQ(bar()->singleStep(), 1);
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_EQ(bar()->orientation(), Qt::Vertical);
    EXPECT_EQ(bar()->geometry(), QRect(57, 10, 20, 110));
}

TEST_F(CodeScrollBar, KeyboardReachesItByTabAndEveryKeyReportsThePosition)
{
    before.setFocus();
    QTest::keyClick(&before, Qt::Key_Tab);
    ASSERT_TRUE(bar()->hasFocus());

    // From 0 the keys lead to 1, 33, 32, 255, 255, 223, 0 and 0. Down at the end and Up at the
    // start move nothing and are still reported.
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_End, Qt::Key_Down, Qt::Key_PageUp,
                      Qt::Key_Home, Qt::Key_Up})
        key(k);

    EXPECT_EQ(capture.log, (Log{{"position", 1}, {"position", 33}, {"position", 32}, {"position", 255},
                                {"position", 255}, {"position", 223}, {"position", 0}, {"position", 0}}));
    EXPECT_EQ(bar()->value(), 0);
}

TEST_F(CodeScrollBar, MouseStepsReportThenTheEndOfTheScrollRepeatsThePosition)
{
    // Each click logs two entries, the step and then the end of the scroll at the same position:
    // 1, 1, then 33, 33, then 32, 32.
    QTest::mouseClick(bar(), Qt::LeftButton, {}, centreOf(QStyle::SC_ScrollBarAddLine));
    QTest::mouseClick(bar(), Qt::LeftButton, {}, centreOf(QStyle::SC_ScrollBarAddPage));
    QTest::mouseClick(bar(), Qt::LeftButton, {}, centreOf(QStyle::SC_ScrollBarSubLine));

    EXPECT_EQ(capture.log, (Log{{"position", 1}, {"position", 1}, {"position", 33}, {"position", 33},
                                {"position", 32}, {"position", 32}}));
}

TEST_F(CodeScrollBar, DragReportsEveryMoveAndItsEnd)
{
    const QPoint thumb = centreOf(QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar(), Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar(), thumb + QPoint(0, 20));
    QTest::mouseMove(bar(), thumb + QPoint(0, 200)); // past the end: clamped
    QTest::mouseRelease(bar(), Qt::LeftButton, {}, thumb + QPoint(0, 200));

    ASSERT_GE(capture.log.size(), 3u);
    // How far 20 pixels move the bar depends on the style, so the first move is only held between
    // the two ends.
    const int middle = capture.log[0].value.toInt();
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 255);
    EXPECT_EQ(capture.log[capture.log.size() - 2], (Capture::Entry{"position", 255}));
    EXPECT_EQ(capture.log.back(), (Capture::Entry{"position", 255})); // the end of the drag
    EXPECT_EQ(bar()->value(), 255);
}

TEST_F(CodeScrollBar, SetPositionIsSilentAndClamped)
{
    struct Case {
        rt::TData position;
        int expected;
    };
    // The empty value comes right after 200, so the 0 it gives can't be a leftover of the case
    // before.
    for (const Case& c : {Case{17, 17}, Case{300, 255}, Case{-5, 0}, Case{"200", 200}, Case{rt::TData(), 0},
                          Case{999, 255}})
    {
        scrollBar.doPosition(c.position);
        EXPECT_EQ(bar()->value(), c.expected);
    }
    EXPECT_TRUE(capture.log.empty());
}

// A program set from inside the user's own scroll action stays.
TEST_F(CodeScrollBar, PositionSetByTheChainOfAnActionStays)
{
    // The user's Page Down alone would leave the bar at 32; the 7 set while that action is being
    // reported must win.
    const rt::EventInput setTo7{[&](rt::TData) { scrollBar.doPosition(rt::TData(7)); }};
    scheme.link(scrollBar.onPosition, setTo7);
    bar()->setFocus();
    key(Qt::Key_PageDown);
    EXPECT_EQ(bar()->value(), 7);
}

} // namespace
