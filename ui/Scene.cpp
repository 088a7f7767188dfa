/*
 * Holds pointers to the items a window draws, paints those meeting a dirty rectangle, and turns a
 * press and release into a click. Changes to visible items request a repaint through a callback,
 * which may be unset. The press is remembered in pressed_ until a release, a cancel or the
 * picture's removal.
 */
#include "ui/Scene.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Hit testing uses bitmap coordinates: with the place at 10,20, a click at 15,22 tests the shape
// at 5,2.
bool onShape(const DrawnPicture& picture, Point at)
{
    if (!picture.visible || !picture.shaped || !picture.bitmap || !picture.place.contains(at.x, at.y))
        return false;
    return picture.bitmap->shape().contains(at.x - picture.place.left, at.y - picture.place.top);
}

} // namespace

void Scene::repaint(const Rect& place) const
{
    if (repaint_)
        repaint_(place);
}

void Scene::shownChanged(const DrawnPicture& picture) const
{
    if (shownChanged_)
        shownChanged_(picture);
}

void Scene::add(DrawnPicture& picture)
{
    pictures_.push_back(&picture);
    if (picture.visible) {
        repaint(picture.place);
        shownChanged(picture);
    }
}

void Scene::remove(DrawnPicture& picture)
{
    std::erase(pictures_, &picture);
    // Otherwise the release would read a picture that its owner may have destroyed.
    if (pressed_ == &picture)
        pressed_ = nullptr;
    if (picture.visible) {
        repaint(picture.place);
        shownChanged(picture);
    }
}

void Scene::setVisible(DrawnPicture& picture, bool visible)
{
    // An unchanged state causes neither a repaint nor a notice.
    if (picture.visible == visible)
        return;
    picture.visible = visible;
    repaint(picture.place);
    shownChanged(picture);
}

void Scene::add(DrawnCaption& caption)
{
    captions_.push_back(&caption);
    repaint(caption.place);
}

void Scene::remove(DrawnCaption& caption)
{
    std::erase(captions_, &caption);
    repaint(caption.place);
}

void Scene::add(DrawnFill& fill)
{
    fills_.push_back(&fill);
    repaint(fill.place);
}

void Scene::remove(DrawnFill& fill)
{
    std::erase(fills_, &fill);
    repaint(fill.place);
}

void Scene::paint(Painter& painter, const Rect& dirty) const
{
    // Painted backwards so that the first added is drawn last and ends on top.
    for (auto it = fills_.rbegin(); it != fills_.rend(); ++it)
        if ((*it)->place.meets(dirty))
            painter.fill((*it)->place, (*it)->colour);
    for (auto it = pictures_.rbegin(); it != pictures_.rend(); ++it) {
        const DrawnPicture& picture = **it;
        if (!picture.visible || !picture.bitmap || !picture.place.meets(dirty))
            continue;
        // The smaller measure wins on each axis: a 40 by 20 bitmap in a 30 by 50 place draws 30 by
        // 20.
        const Size part{std::min(picture.bitmap->width(), picture.place.width),
                        std::min(picture.bitmap->height(), picture.place.height)};
        painter.bitmap(*picture.bitmap, {picture.place.left, picture.place.top}, part, picture.shaped);
    }
    for (const DrawnCaption* caption : captions_) {
        if (!caption->place.meets(dirty))
            continue;
        painter.fill(caption->place, caption->background);
        painter.text(caption->place, caption->text, caption->font, caption->alignment);
    }
}

const DrawnPicture* Scene::pictureAt(Point at) const
{
    const auto found = std::find_if(pictures_.begin(), pictures_.end(),
                                    [at](const DrawnPicture* picture) { return onShape(*picture, at); });
    // The list runs from the top picture down, so the first hit is the topmost; plain pictures are
    // passed over.
    return found == pictures_.end() ? nullptr : *found;
}

bool Scene::press(Point at)
{
    // A press that misses also clears whatever was remembered.
    pressed_ = pictureAt(at);
    return pressed_ != nullptr;
}

bool Scene::release(Point at)
{
    // Cleared before the callback runs, so each press yields at most one click.
    const DrawnPicture* const released = std::exchange(pressed_, nullptr);
    if (!released)
        return false;
    // The click may remove pictures, this one included: a copy is called.
    if (onShape(*released, at) && released->clicked) {
        const std::function<void()> clicked = released->clicked;
        clicked();
    }
    // True even when the release was off the shape, since the press had been taken.
    return true;
}

} // namespace ui
