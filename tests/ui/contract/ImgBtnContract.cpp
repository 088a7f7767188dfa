/*
 * Puts image buttons on the stage's window and checks which clicks they report and how a value
 * sets their visibility. Clicks are given as points of the window, and what fires lands in the
 * shared capture log, so buttons must be made and linked before the scheme starts.
 */
#include "contract/Realisation.h"
#include "ui/Bitmap.h"
#include "ui/ImgBtn.h"
#include "ui/Shape.h"

namespace contract {
namespace {

class ImgBtnContract : public ContractTest<> {
protected:
    ui::THIImgBtn& make(ui::THIImgBtn::Mode mode, ui::Rect place, bool visible = true)
    {
        return scheme.make<ui::THIImgBtn>(
            surface, ui::THIImgBtn::Settings{.rect = place, .picture = "BITMAP16", .mode = mode, .visible = visible});
    }
    // A point of the picture's shape, and one of its rectangle off the shape.
    std::pair<ui::Point, ui::Point> onAndOffShape(const ui::Rect& place)
    {
        // The same bitmap that make() gives each button, so the points match what is drawn.
        const ui::Shape& shape = stage->toolkit().bitmap("BITMAP16")->shape();
        std::pair<ui::Point, ui::Point> points{{-1, -1}, {-1, -1}};
        // Each hit overwrites the last, so the final point of each kind in row order remains. A
        // kind that never occurs keeps {-1, -1}, which the test's assertion catches.
        for (int y = 0; y < place.height; ++y)
            for (int x = 0; x < place.width; ++x)
                (shape.contains(x, y) ? points.first : points.second) = {place.left + x, place.top + y};
        return points;
    }
};

TEST_P(ImgBtnContract, OnlyAShapedButtonFiresItsClickOncePerClickOnItsShapeWithNull)
{
    const ui::Rect shapedPlace{10, 10, 30, 10};
    const ui::Rect plainPlace{100, 10, 30, 10};
    auto& shaped = make(ui::THIImgBtn::Mode::Shaped, shapedPlace);
    auto& plain = make(ui::THIImgBtn::Mode::Plain, plainPlace);
    scheme.link(shaped.onClick, capture.input("shaped"));
    scheme.link(plain.onClick, capture.input("plain"));
    start();
    const auto [onShape, offShape] = onAndOffShape(shapedPlace);
    ASSERT_TRUE(shapedPlace.contains(onShape.x, onShape.y) && shapedPlace.contains(offShape.x, offShape.y));

    // The on-shape point moved to the plain button, so its silence comes from the mode and not the
    // place: {25, 12} becomes {115, 12}.
    stage->click({plainPlace.left + onShape.x - shapedPlace.left, plainPlace.top + onShape.y - shapedPlace.top});
    stage->click(onShape);
    stage->click(offShape);
    stage->click(onShape);

    EXPECT_EQ(capture.log, (Log{{"shaped", {}}, {"shaped", {}}}));
}

TEST_P(ImgBtnContract, VisibleAsSetAndAsTheValueIsTrue)
{
    const auto& button = make(ui::THIImgBtn::Mode::Shaped, {0, 0, 30, 10}, false);
    EXPECT_FALSE(button.drawn()->visible);
    EXPECT_TRUE(make(ui::THIImgBtn::Mode::Shaped, {0, 0, 30, 10}, true).drawn()->visible);

    struct Case {
        rt::TData value;
        bool shown;
    };
    // Null and the string "0" both show the button; the number 0 hides it. A hiding value precedes
    // each of the two, so they have to change the state.
    for (const Case& c :
         {Case{1, true}, Case{0, false}, Case{rt::TData(), true}, Case{0, false}, Case{"0", true}, Case{2, true}}) {
        button.doVisible(c.value);
        EXPECT_EQ(button.drawn()->visible, c.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Contract, ImgBtnContract, testing::ValuesIn(realisationsUnderTest()), RealisationName{});

} // namespace
} // namespace contract
