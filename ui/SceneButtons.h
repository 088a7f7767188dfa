#pragma once

#include "ui/Scene.h"

#include <string>
#include <vector>

// The pictures of a scene that a click acts on, as a keyboard and assistive
// tools meet them where the window draws them without controls of its own:
// one button for each name that shaped pictures carry (a segment's unlit and
// lit pictures are one button), over the places of its pictures, shown while
// one of them shows. Pressing it is a click on the shown picture of that
// name on top.
namespace ui {

struct SceneButton {
    std::string name;
    Rect place; // the places of its pictures, together
};

// Shaped and named: the pictures that stand for buttons.
bool actsAsButton(const DrawnPicture& picture);

// In reading order: by the top edge, then by the left edge.
std::vector<SceneButton> sceneButtons(const Scene& scene);
bool buttonShown(const Scene& scene, const std::string& name);
// Nothing when no picture of that name shows.
void pressButton(const Scene& scene, const std::string& name);

} // namespace ui
