/*
 * Treats shaped, named pictures as buttons, grouped by name. Listing merges the pictures of one
 * name, hidden ones included, while the shown test and the press share one search that takes the
 * first visible match. Nothing is cached, so each call reads the scene as it stands.
 */
#include "ui/SceneButtons.h"

#include <algorithm>
#include <functional>

namespace ui {

namespace {

const DrawnPicture* shownPicture(const Scene& scene, const std::string& name)
{
    const auto& pictures = scene.pictures();
    // Not std::ranges: emscripten's library lacks them.
    const auto found = std::find_if(pictures.begin(), pictures.end(), [&name](const DrawnPicture* picture) {
        return picture->visible && actsAsButton(*picture) && picture->name == name;
    });
    return found == pictures.end() ? nullptr : *found;
}

} // namespace

bool actsAsButton(const DrawnPicture& picture)
{
    return picture.shaped && !picture.name.empty();
}

std::vector<SceneButton> sceneButtons(const Scene& scene)
{
    std::vector<SceneButton> buttons;
    for (const DrawnPicture* picture : scene.pictures()) {
        if (!actsAsButton(*picture))
            continue;
        const auto known = std::find_if(buttons.begin(), buttons.end(),
                                        [picture](const SceneButton& button) { return button.name == picture->name; });
        // Hidden pictures count too, so a button's place does not change as its pictures show and
        // hide.
        if (known == buttons.end())
            buttons.push_back({picture->name, picture->place});
        else
            known->place = unite(known->place, picture->place);
    }
    // Sorted only after merging, since uniting can move a corner. With equal tops, left 5 comes
    // before left 50; equal corners keep the scene's order.
    std::stable_sort(buttons.begin(), buttons.end(), [](const SceneButton& a, const SceneButton& b) {
        return a.place.top != b.place.top ? a.place.top < b.place.top : a.place.left < b.place.left;
    });
    return buttons;
}

bool buttonShown(const Scene& scene, const std::string& name)
{
    return shownPicture(scene, name) != nullptr;
}

void pressButton(const Scene& scene, const std::string& name)
{
    const DrawnPicture* shown = shownPicture(scene, name);
    // The click may remove pictures, this one included: a copy is called.
    if (shown && shown->clicked) {
        const std::function<void()> clicked = shown->clicked;
        clicked();
    }
}

} // namespace ui
