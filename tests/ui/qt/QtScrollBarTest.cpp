/*
 * Runs a real Qt scroll bar in a shown window and checks its set-up, its place in the Tab order
 * and what a mouse drag reports. The fixture links onPosition to the capture log before the scheme
 * starts, so the drag test can compare the reports with the bar's own value.
 */
#include "ui/ScrollBar.h"
#include "ui/qt/Controls.h"
#include "support/Capture.h"
#include "support/ScrollBarParts.h"
#include "support/WindowSchemeFixture.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// What a Qt scroll bar does beyond the contract of the kind (contract/ScrollBarContract.cpp).
namespace {

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

class QtScrollBar : public testing_support::WindowSchemeFixture {
protected:
    QtScrollBar()
    {
        top.resize(100, 140);
        scheme.link(scrollBar.onPosition, capture.input("position"));
        start();
        top.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
    }

    QScrollBar* bar() const { return ui::qt::widgetOf(scrollBar); }

    // Declared ahead of scrollBar so that it is constructed first: Qt's default Tab order follows
    // the order of creation.
    QLineEdit& before = *new QLineEdit(&top); // the control Tab comes from
    ui::THIScrollBar& scrollBar =
        scheme.make<ui::THIScrollBar>(surface, ui::THIScrollBar::Settings{.rect = {57, 10, 20, 110}});
};

TEST_F(QtScrollBar, RangeIsZeroTo255WithAPageOf32)
{
    EXPECT_EQ(bar()->minimum(), 0);
    EXPECT_EQ(bar()->maximum(), 255);
    EXPECT_EQ(bar()->pageStep(), 32);
    EXPECT_EQ(bar()->singleStep(), 1);
    EXPECT_EQ(bar()->value(), 0);
    EXPECT_EQ(bar()->orientation(), Qt::Vertical);
    EXPECT_EQ(bar()->geometry(), QRect(57, 10, 20, 110));
}

TEST_F(QtScrollBar, KeyboardReachesItByTab)
{
    before.setFocus();
    QTest::keyClick(&before, Qt::Key_Tab);
    EXPECT_TRUE(bar()->hasFocus());
}

TEST_F(QtScrollBar, DragReportsEveryMoveAndItsEnd)
{
    // Taken before the press, since the thumb moves away during the drag.
    const QPoint thumb = testing_support::centreOf(*bar(), QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar(), Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar(), thumb + QPoint(0, 20));
    QTest::mouseMove(bar(), thumb + QPoint(0, 200)); // past the end: clamped
    QTest::mouseRelease(bar(), Qt::LeftButton, {}, thumb + QPoint(0, 200));

    // At least one report each for the two moves and the release.
    ASSERT_GE(capture.log.size(), 3u);
    // The first report belongs to the 20 pixel move, which must land strictly between the ends.
    const int middle = capture.log[0].value.toInt();
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 255);
    // The clamped move reports 255, and the release then reports 255 again although the value did
    // not change.
    EXPECT_EQ(capture.log[capture.log.size() - 2], (Capture::Entry{"position", 255}));
    EXPECT_EQ(capture.log.back(), (Capture::Entry{"position", 255})); // the end of the drag
    EXPECT_EQ(bar()->value(), 255);
}

} // namespace
