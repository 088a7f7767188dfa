#pragma once

class QWidget;

namespace ui {
class Scene;
}

namespace ui::qt {

// Lets assistive tools see the named pictures that a client area draws and
// hit-tests (the segments): each is a button child of the area, named as
// its picture, invisible while hidden, pressed by its default action.
// Called for each client area before anything asks for its interface.
void makeSceneAccessible(QWidget* area, const Scene& scene);

} // namespace ui::qt
