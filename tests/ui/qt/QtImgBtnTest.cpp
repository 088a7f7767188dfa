/*
 * Tests the picture button on the Qt side: looking its bitmap up by name, drawing it, and deciding
 * whether a click belongs to it or to what lies behind. Most tests build a window with a black
 * panel and one button, then either click through the window or grab its image and read single
 * pixels. A click has two places to show up: the capture log, when the button fires, and
 * panelPresses, when the press goes on to the window. The visibility and lifetime tests need no
 * clicks and ask drawn() instead.
 */
#include "support/PressCounter.h"
#include "ui/ImgBtn.h"
#include "ui/Panel.h"
#include "ui/qt/Bitmap.h"
#include "ui/qt/Controls.h"
#include "support/Capture.h"
#include "support/WindowSchemeFixture.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using testing_support::Capture;

// TESTSHAPE is 12 x 8, white, with its shape the rectangle x 3..8, y 2..5.
constexpr QPoint buttonAt{20, 10};

using testing_support::PressCounter;

// A shown top-level window with a black panel filling it and one picture
// button on the panel; clicks go to the window, which finds their target.
class QtPictureOnPanel : public testing_support::WindowSchemeFixture {
protected:
    // The panel starts at 0, 0, so buttonAt serves both as the button's place on the panel and as
    // a point of the window.
    void build(ui::THIImgBtn::Mode mode, bool visible, ui::Rect rect = {buttonAt.x(), buttonAt.y(), 12, 8})
    {
        top.resize(60, 40);
        panel = &scheme.make<ui::THIPanel>(surface, ui::THIPanel::Settings{{0, 0, 60, 40}, ui::Colour::Black});
        button =
            &scheme.make<ui::THIImgBtn>(panel->surface(), ui::THIImgBtn::Settings{rect, "TESTSHAPE", mode, visible});
        scheme.link(button->onClick, capture.input("click"));
        // A press the pictures do not take goes on to the window.
        top.installEventFilter(&panelPresses);
        start();
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    }

    // Clicks the window at a point given relative to the button.
    void clickButtonAt(QPoint point) { QTest::mouseClick(top.windowHandle(), Qt::LeftButton, {}, buttonAt + point); }

    // Only onClick is linked to the log in this fixture, so the number of entries is the number of
    // clicks.
    int clicks() const { return static_cast<int>(capture.log.size()); }

    ui::THIPanel* panel = nullptr;
    ui::THIImgBtn* button = nullptr;
    PressCounter panelPresses;
};

TEST(QtBitmapResource, FindsAPictureByItsNameAndNothingForAnUnknownName)
{
    const QImage picture = ui::qt::bitmapResource("TESTSHAPE")->image();
    ASSERT_EQ(picture.size(), QSize(12, 8));
    // The fourth byte of each pixel is 0: it must not read as transparency.
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(5, 3), QColor(0, 200, 0));

    // An unknown name still gives an object that can be asked for its width, and not a null
    // pointer.
    EXPECT_EQ(ui::qt::bitmapResource("NOSUCHBITMAP")->width(), 0);
    // One bitmap for every name of the same file.
    EXPECT_EQ(ui::qt::bitmapResource("BITMAP16"), ui::qt::bitmapResource("BITMAP24"));
}

// One point to click, counted from the button's corner, and whether it lies on the shape.
struct ShapedClick {
    QPoint point;
    bool onPicture;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapedClick. Without it a failing case would be printed as raw bytes.
void PrintTo(const ShapedClick& click, std::ostream* out)
{
    *out << "(" << click.point.x() << ", " << click.point.y() << ")" << (click.onPicture ? " on" : " off");
}

// The fixture already has testing::Test as a base, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test.
class QtShapedButtonClicks : public QtPictureOnPanel, public testing::WithParamInterface<ShapedClick> {};

TEST_P(QtShapedButtonClicks, APictureClickFiresOnceAndABackgroundClickFallsThroughToThePanel)
{
    // A rectangle wider and taller than the picture: its uncovered part is
    // no part of the shape either.
    build(ui::THIImgBtn::Mode::Shaped, true, {buttonAt.x(), buttonAt.y(), 16, 10});

    clickButtonAt(GetParam().point);

    EXPECT_EQ(clicks(), GetParam().onPicture ? 1 : 0);
    // The two counts are opposites: a press is taken by the button or reaches the window, not both
    // and not neither.
    EXPECT_EQ(panelPresses.presses, GetParam().onPicture ? 0 : 1);
    if (GetParam().onPicture) {
        EXPECT_EQ(capture.log.front().value, rt::TData());
    }
}

// The shape's ranges include their ends, so {3, 2} and {8, 5} are opposite corners of it, while
// {2, 3}, {9, 5} and {5, 6} each miss it by one pixel. {14, 9} is inside the 16 x 10 rectangle but
// beyond the 12 x 8 picture.
INSTANTIATE_TEST_SUITE_P(Points, QtShapedButtonClicks,
                         testing::Values(ShapedClick{{5, 3}, true}, ShapedClick{{3, 2}, true},
                                         ShapedClick{{8, 5}, true}, ShapedClick{{0, 0}, false},
                                         ShapedClick{{2, 3}, false}, ShapedClick{{9, 5}, false},
                                         ShapedClick{{5, 6}, false}, ShapedClick{{14, 9}, false}));

TEST_F(QtPictureOnPanel, EachClickOnAShapedButtonFiresOnce)
{
    build(ui::THIImgBtn::Mode::Shaped, true);

    clickButtonAt({4, 4});
    clickButtonAt({6, 2});

    EXPECT_EQ(clicks(), 2);
}

TEST_F(QtPictureOnPanel, APressThatEndsOffTheShapeIsNoClick)
{
    build(ui::THIImgBtn::Mode::Shaped, true);

    QTest::mousePress(top.windowHandle(), Qt::LeftButton, {}, buttonAt + QPoint(5, 3));
    // (1, 1) is off the shape but still inside the button's rectangle, so a check against the
    // rectangle alone would wrongly count a click here.
    QTest::mouseRelease(top.windowHandle(), Qt::LeftButton, {}, buttonAt + QPoint(1, 1));

    EXPECT_EQ(clicks(), 0);
}

TEST_F(QtPictureOnPanel, AHiddenShapedButtonTakesNoClickUntilShown)
{
    build(ui::THIImgBtn::Mode::Shaped, false);

    clickButtonAt({5, 3});
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(panelPresses.presses, 1);

    // The same point now gives the other result: the button takes the press, so the window's count
    // stays at the 1 it got while the button was hidden.
    button->doVisible(rt::TData(1));
    clickButtonAt({5, 3});
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(panelPresses.presses, 1);
}

TEST_F(QtPictureOnPanel, APlainPictureLetsTheMousePassToThePanel)
{
    build(ui::THIImgBtn::Mode::Plain, true);

    // (5, 3) is on the shape and (0, 0) is off it; in Plain mode both go through, so the window
    // counts 2 presses.
    clickButtonAt({5, 3});
    clickButtonAt({0, 0});

    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(panelPresses.presses, 2);
}

TEST_F(QtPictureOnPanel, APlainPictureIsDrawnWholeAndOpaque)
{
    build(ui::THIImgBtn::Mode::Plain, true);

    // Points are used directly as pixels of the grabbed image, which holds at a device pixel ratio
    // of 1. (11, 7) is the last pixel of the 12 x 8 picture and (12, 8) the first one past its
    // corner, where the black panel shows.
    const QImage image = top.grab().toImage();
    EXPECT_EQ(image.pixelColor(buttonAt), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(buttonAt + QPoint(11, 7)), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(buttonAt + QPoint(5, 3)), QColor(0, 200, 0));
    EXPECT_EQ(image.pixelColor(buttonAt + QPoint(12, 8)), QColor(0, 0, 0));
}

TEST_F(QtPictureOnPanel, AShapedPictureShowsOnlyItsShape)
{
    build(ui::THIImgBtn::Mode::Shaped, true);

    const QImage image = top.grab().toImage();
    // The corner is white in the picture itself; black here means the panel shows through outside
    // the shape.
    EXPECT_EQ(image.pixelColor(buttonAt), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(buttonAt + QPoint(5, 3)), QColor(0, 200, 0));
}

TEST_F(QtPictureOnPanel, NeitherKindTakesTheFocus)
{
    build(ui::THIImgBtn::Mode::Shaped, true);
    auto& plain = scheme.make<ui::THIImgBtn>(panel->surface(), ui::THIImgBtn::Settings{{0, 0, 12, 8}, "TESTSHAPE"});

    // Pictures are drawn by the client area, which takes no focus either.
    EXPECT_EQ(plain.drawn()->place.left, 0);
    EXPECT_EQ(client.focusPolicy(), Qt::NoFocus);
}

struct VisibleCase {
    const char* what;
    rt::TData value;
    bool shown;
};

void PrintTo(const VisibleCase& visible, std::ostream* out)
{
    *out << visible.what;
}

class QtPictureVisibility : public testing::TestWithParam<VisibleCase> {};

// The type counts as well as the value: the string "0", the real 0.0 and null all show the button.
TEST_P(QtPictureVisibility, ShownForAnythingButTheInteger0)
{
    testing_support::TestWindow window;
    for (auto mode : {ui::THIImgBtn::Mode::Plain, ui::THIImgBtn::Mode::Shaped}) {
        // Both starting states are tried, so a value that merely left the state alone would fail
        // in one of them.
        for (bool initially : {false, true}) {
            ui::THIImgBtn button(window.surface, {{0, 0, 12, 8}, "TESTSHAPE", mode, initially});
            ASSERT_EQ(button.drawn()->visible, initially);

            button.doVisible(GetParam().value);

            EXPECT_EQ(button.drawn()->visible, GetParam().shown) << GetParam().what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, QtPictureVisibility,
    testing::Values(VisibleCase{"integer 0", rt::TData(0), false}, VisibleCase{"integer 1", rt::TData(1), true},
                    VisibleCase{"integer -1", rt::TData(-1), true}, VisibleCase{"integer 256", rt::TData(256), true},
                    VisibleCase{"null", rt::TData(), true}, VisibleCase{"string 0", rt::TData("0"), true},
                    VisibleCase{"empty string", rt::TData(""), true}, VisibleCase{"real 0", rt::TData(0.0), true}));

TEST(QtImgBtn, OutlivingThePanelItStandsOnIsHarmless)
{
    testing_support::TestWindow window;
    // Held by pointer so that it can be destroyed before the button, against the usual order of a
    // scope.
    auto panel = std::make_unique<ui::THIPanel>(window.surface, ui::THIPanel::Settings{{0, 0, 20, 20}});
    ui::THIImgBtn button(panel->surface(), {{0, 0, 12, 8}, "TESTSHAPE"});

    panel.reset();
    button.doVisible(rt::TData(1));

    EXPECT_TRUE(button.drawn()->visible);
}

} // namespace
