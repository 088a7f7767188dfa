/*
 * Checks how a picture's shape is cut out of its pixels, and how a scene of fills, pictures and
 * captions paints, takes clicks and asks for repaints. Bitmaps come from rows of characters, a
 * recording painter turns paint calls into strings, and the fixture collects repaint places and
 * click names in vectors, so each test compares plain lists. The items are locals of a test while
 * the scene belongs to the fixture and outlives them, so each test takes its items out of the
 * scene before it ends.
 */
#include "ui/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A picture from rows of characters: '.' is the colour of the top left
// pixel in every case below, any other character a colour of its own.
class RowsBitmap final : public ui::Bitmap {
public:
    // The width is that of the first row, so the rows must be equally long, and an empty list
    // throws from at(0). The base is initialised before rows_, so both sizes are read before the
    // rows are moved away.
    explicit RowsBitmap(std::vector<std::string> rows)
        : Bitmap(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size())), rows_(std::move(rows))
    {
    }
    // Counts the calls of pixels(), which is const, hence mutable.
    mutable int reads = 0;

protected:
    std::vector<std::uint32_t> pixels() const override
    {
        // Pixels go out row by row from the top, each with its character's code as the colour.
        ++reads;
        std::vector<std::uint32_t> pixels;
        for (const std::string& row : rows_)
            for (char c : row)
                pixels.push_back(static_cast<unsigned char>(c));
        return pixels;
    }

private:
    std::vector<std::string> rows_;
};

TEST(Shape, IsEveryPixelNotOfTheTopLeftColourAsRuns)
{
    // A run is row, first column, column after the last: "..##.#" gives {0, 2, 4} and {0, 5, 6}.
    // The last row is all background and gives no run.
    const RowsBitmap bitmap({"..##.#", ".....#", "##....", "......"});
    EXPECT_EQ(bitmap.shape().runs(), (std::vector<ui::ShapeRun>{{0, 2, 4}, {0, 5, 6}, {1, 5, 6}, {2, 0, 2}}));
    struct Case {
        int x, y;
        bool inside;
    };
    // Both ends of the runs, the gap between two runs, and points outside the bitmap on all four
    // sides, which are simply not inside.
    for (const Case c :
         {Case{2, 0, true}, Case{3, 0, true}, Case{4, 0, false}, Case{5, 0, true}, Case{0, 0, false}, Case{5, 1, true},
          Case{4, 1, false}, Case{0, 2, true}, Case{1, 2, true}, Case{2, 2, false}, Case{0, 3, false},
          Case{-1, 2, false}, Case{6, 0, false}, Case{0, 4, false}, Case{2, -1, false}})
        EXPECT_EQ(bitmap.shape().contains(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(Shape, IsCutOncePerBitmapAndAnyColourOtherThanTheCornerCounts)
{
    // The corner is 'x' here, so the dots are the shape: column 2 in the first row, column 1 in
    // the second.
    const RowsBitmap bitmap({"xx.", "x.x"});
    // This first call reads the pixels; the second must answer from what was kept, or reads would
    // be 2.
    bitmap.shape();
    EXPECT_EQ(bitmap.shape().runs(), (std::vector<ui::ShapeRun>{{0, 2, 3}, {1, 1, 2}}));
    EXPECT_EQ(bitmap.reads, 1);
}

// Writes down what a paint draws, in order.
struct RecordingPainter final : ui::Painter {
    std::vector<std::string> drawn;
    void fill(const ui::Rect& place, ui::Colour) override { drawn.push_back("fill@" + at(place.left, place.top)); }
    void text(const ui::Rect& place, const std::u16string& text, const ui::Font&, ui::Alignment) override
    {
        // Narrows each UTF-16 unit to a char, which keeps ASCII texts only.
        drawn.push_back("text " + std::string(text.begin(), text.end()) + "@" + at(place.left, place.top));
    }
    void bitmap(const ui::Bitmap&, ui::Point where, ui::Size part, bool shaped) override
    {
        // Records the size of the part asked for, so a test can see how far a bitmap was cut.
        drawn.push_back(std::string(shaped ? "shaped" : "plain") + "@" + at(where.x, where.y) + " "
                        + std::to_string(part.width) + "x" + std::to_string(part.height));
    }
    static std::string at(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

class SceneTest : public testing::Test {
protected:
    SceneTest()
    {
        scene.repaintThrough([this](const ui::Rect& place) { repainted.push_back(place); });
    }
    // The place is 10x10 but the block only 4x2, which leaves room inside the place that the
    // bitmap doesn't cover. The click handler keeps its own copy of the name.
    ui::DrawnPicture picture(int left, int top, bool shaped, std::string name)
    {
        ui::DrawnPicture made{.place = {left, top, 10, 10}, .bitmap = block, .shaped = shaped, .visible = true};
        made.clicked = [this, name] { clicks.push_back(name); };
        return made;
    }

    // A 4x2 block whose shape is its middle two columns.
    std::shared_ptr<const ui::Bitmap> block = std::make_shared<RowsBitmap>(std::vector<std::string>{".##.", ".##."});
    ui::Scene scene;
    std::vector<ui::Rect> repainted;
    std::vector<std::string> clicks;
};

// Kinds are added in mixed order to show that the layer decides first. Within a layer the last
// added is drawn first, so inner at 5,5 comes before outer at 0,0. A caption draws its own
// background fill, then its text.
TEST_F(SceneTest, PaintsFillsThenPicturesThenCaptionsTheFirstAddedOnTop)
{
    ui::DrawnFill outer{{0, 0, 50, 50}}, inner{{5, 5, 10, 10}};
    ui::DrawnCaption caption{.place = {20, 20, 30, 10}, .text = u"Hex"};
    ui::DrawnPicture top = picture(1, 1, true, "top"), below = picture(2, 2, false, "below");
    ui::DrawnPicture hidden = picture(3, 3, false, "hidden");
    hidden.visible = false;
    scene.add(caption);
    scene.add(top);
    scene.add(outer);
    scene.add(below);
    scene.add(inner);
    scene.add(hidden);

    RecordingPainter painter;
    scene.paint(painter, {0, 0, 100, 100});
    EXPECT_EQ(painter.drawn,
              (std::vector<std::string>{"fill@5,5", "fill@0,0", "plain@2,2 4x2", "shaped@1,1 4x2", "fill@20,20",
                                        "text Hex@20,20"}));

    // Only items touching the 3x3 corner are drawn. The picture at 2,2 overlaps it by one pixel
    // and is still asked for whole, 4x2.
    RecordingPainter corner;
    scene.paint(corner, {0, 0, 3, 3});
    EXPECT_EQ(corner.drawn, (std::vector<std::string>{"fill@0,0", "plain@2,2 4x2", "shaped@1,1 4x2"}));
    for (ui::DrawnPicture* p : {&top, &below, &hidden})
        scene.remove(*p);
    scene.remove(caption);
    scene.remove(outer);
    scene.remove(inner);
}

TEST_F(SceneTest, APictureIsCutToItsPlace)
{
    // The 4x2 block in a 3x1 place loses its last column and its second row.
    ui::DrawnPicture narrow{.place = {0, 0, 3, 1}, .bitmap = block, .visible = true};
    scene.add(narrow);
    RecordingPainter painter;
    scene.paint(painter, {0, 0, 10, 10});
    EXPECT_EQ(painter.drawn, (std::vector<std::string>{"plain@0,0 3x1"}));
    scene.remove(narrow);
}

TEST_F(SceneTest, AClickIsAPressAndAReleaseOnTheShapeOfTheSameVisiblePicture)
{
    // With the block's middle columns as shape, top takes x 11 and 12 and below takes x 12 and 13,
    // both at y 10 and 11. So x 12 is shared and x 13 belongs to below alone.
    ui::DrawnPicture top = picture(10, 10, true, "top"), below = picture(11, 10, true, "below");
    ui::DrawnPicture plain = picture(0, 0, false, "plain");
    scene.add(top);
    scene.add(below);
    scene.add(plain);
    struct Case {
        const char* what;
        ui::Point press, release;
        bool taken;
        std::vector<std::string> clicks;
    };
    // clang-format off
    const Case cases[] = {
        {"on both shapes: the first added", {12, 10}, {12, 11}, true, {"top"}},
        {"on the lower one's shape only", {13, 10}, {13, 10}, true, {"below"}},
        {"beside every shape", {10, 10}, {10, 10}, false, {}},
        {"below the bitmap, inside the place", {12, 12}, {12, 12}, false, {}},
        {"on a plain picture", {1, 0}, {1, 0}, false, {}},
        {"released off the shape", {12, 10}, {10, 10}, true, {}},
        {"released on another picture's shape", {12, 10}, {13, 10}, true, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        clicks.clear();
        EXPECT_EQ(scene.press(c.press), c.taken) << c.what;
        // The release is taken whenever the press was, even off the shape where no click follows.
        EXPECT_EQ(scene.release(c.release), c.taken) << c.what;
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }

    // With top hidden, the shared point 12,10 falls through to below.
    scene.setVisible(top, false);
    clicks.clear();
    scene.press({12, 10});
    scene.release({12, 10});
    EXPECT_EQ(clicks, (std::vector<std::string>{"below"}));

    clicks.clear();
    scene.press({12, 10});
    // Cancelling forgets the press, so the release that follows belongs to nothing and isn't
    // taken.
    scene.cancel();
    EXPECT_FALSE(scene.release({12, 10}));
    scene.press({12, 10});
    // Hiding the pressed picture before the release also loses the click.
    scene.setVisible(below, false);
    scene.release({12, 10});
    EXPECT_TRUE(clicks.empty());
    for (ui::DrawnPicture* p : {&top, &below, &plain})
        scene.remove(*p);
}

TEST_F(SceneTest, APictureRemovedWhilePressedIsNoClick)
{
    ui::DrawnPicture top = picture(0, 0, true, "top");
    scene.add(top);
    EXPECT_TRUE(scene.press({1, 0}));
    // Removal must forget the press as well, or the release would reach a picture that is no
    // longer in the scene.
    scene.remove(top);
    EXPECT_FALSE(scene.release({1, 0}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(SceneTest, RepaintsWhereAVisibleItemChanges)
{
    ui::DrawnPicture shown = picture(1, 2, true, "shown");
    ui::DrawnPicture hidden = picture(3, 4, true, "hidden");
    hidden.visible = false;
    ui::DrawnFill fill{{5, 6, 7, 8}};
    scene.add(shown);
    scene.add(hidden);
    scene.add(fill);
    // Already visible, so no repaint. Adding the hidden picture asked for none either, and
    // removing shown at the end, once hidden, asks for none, which leaves six places from nine
    // calls.
    scene.setVisible(shown, true);
    scene.setVisible(hidden, true);
    scene.remove(fill);
    scene.remove(hidden);
    scene.setVisible(shown, false);
    scene.remove(shown);
    EXPECT_EQ(repainted,
              (std::vector<ui::Rect>{
                  {1, 2, 10, 10}, {5, 6, 7, 8}, {3, 4, 10, 10}, {5, 6, 7, 8}, {3, 4, 10, 10}, {1, 2, 10, 10}}));
}

} // namespace
