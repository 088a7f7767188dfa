/*
 * Checks the functions that treat the named, shaped pictures of a scene as buttons: listing them,
 * asking whether one shows, and pressing one by name. They take the scene afresh on each call, so
 * a change of visibility counts at the next call. The scene works on the fixture's own picture
 * objects, which therefore have to stay in place while they are in it.
 */
#include "ui/SceneButtons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pictures standing as a segment editor's do: two of one name on the same
// place, one of them shown; a plain picture and an unnamed shaped one, which
// are no buttons. Each records its clicks.
class SceneButtons : public testing::Test {
protected:
    SceneButtons()
    {
        const auto made = [this](ui::Rect place, bool shaped, bool visible, std::string name, std::string tag) {
            ui::DrawnPicture& picture = pictures.emplace_back();
            picture = {
                .place = place, .shaped = shaped, .visible = visible, .name = std::move(name), .clicked = [this, tag] {
                    // Records the tag and not the name, because the two pictures of a button share
                    // their name.
                    clicks.push_back(tag);
                }};
        };
        pictures.reserve(8);
        made({40, 50, 10, 30}, true, true, "lower", "lower unlit");
        made({40, 50, 10, 30}, true, false, "lower", "lower lit");
        made({10, 10, 30, 10}, true, false, "top", "top unlit");
        made({10, 10, 30, 10}, true, true, "top", "top lit");
        made({0, 50, 10, 30}, true, false, "left", "left unlit");
        made({0, 50, 10, 30}, true, false, "left", "left lit");
        made({60, 0, 5, 5}, false, true, "plain", "plain");
        made({70, 0, 5, 5}, true, true, "", "unnamed");
        // Added only once all eight stand in the vector, as a growing vector would move the
        // pictures the scene refers to.
        for (ui::DrawnPicture& picture : pictures)
            scene.add(picture);
    }
    ~SceneButtons() override
    {
        // Taken out while the scene and the pictures are both still alive.
        for (ui::DrawnPicture& picture : pictures)
            scene.remove(picture);
    }

    std::vector<ui::DrawnPicture> pictures;
    ui::Scene scene;
    std::vector<std::string> clicks;
};

TEST_F(SceneButtons, OneButtonForEachNameOfShapedPicturesInReadingOrder)
{
    std::vector<std::string> names;
    for (const ui::SceneButton& button : ui::sceneButtons(scene))
        names.push_back(button.name);
    // Reading order goes by height first and then from the left: "top" is at y 10, while "left"
    // and "lower" share y 50 at x 0 and 40. "left" is listed although both its pictures are
    // hidden.
    EXPECT_EQ(names, (std::vector<std::string>{"top", "left", "lower"}));
    EXPECT_EQ(ui::sceneButtons(scene).front().place, (ui::Rect{10, 10, 30, 10}));
}

TEST_F(SceneButtons, AButtonShowsWhileOneOfItsPicturesShows)
{
    EXPECT_TRUE(ui::buttonShown(scene, "top"));
    EXPECT_TRUE(ui::buttonShown(scene, "lower"));
    EXPECT_FALSE(ui::buttonShown(scene, "left"));
    EXPECT_FALSE(ui::buttonShown(scene, "plain"));
    // Index 3 is the lit "top" picture and index 2 the unlit one, so the button disappears with
    // the first call and returns through its other picture.
    scene.setVisible(pictures[3], false);
    EXPECT_FALSE(ui::buttonShown(scene, "top"));
    scene.setVisible(pictures[2], true);
    EXPECT_TRUE(ui::buttonShown(scene, "top"));
}

TEST_F(SceneButtons, PressingAButtonClicksItsShownPictureAndAHiddenButtonNothing)
{
    // Five presses give two clicks: both "left" pictures are hidden, "plain" is not shaped, and
    // the empty name makes no button even though its picture is shown.
    for (const char* name : {"top", "lower", "left", "plain", ""})
        ui::pressButton(scene, name);
    EXPECT_EQ(clicks, (std::vector<std::string>{"top lit", "lower unlit"}));
}

// The button is found anew each time: whichever picture shows is clicked.
TEST_F(SceneButtons, PressingAButtonAgainClicksThePictureShownSince)
{
    // The click itself swaps the two "lower" pictures while the press is still running, so the
    // second press has to find the lit one.
    pictures[0].clicked = [this] {
        clicks.push_back("lower unlit");
        scene.setVisible(pictures[0], false);
        scene.setVisible(pictures[1], true);
    };
    ui::pressButton(scene, "lower");
    ui::pressButton(scene, "lower");
    EXPECT_EQ(clicks, (std::vector<std::string>{"lower unlit", "lower lit"}));
}

} // namespace
