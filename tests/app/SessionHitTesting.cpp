// Hit testing: which control or picture a click reaches and what the model
// makes of it.
#include "RandomSession.h"

#include "ui/fake/Picture.h"

namespace random_input {

namespace {

// Whether the picture's own pixel at that point of the client area differs
// from its top left one: its bar or dot, read off the bitmap rather than off
// the scene's shapes.
bool onBar(const ui::DrawnPicture& picture, ui::Point at)
{
    const auto* pixels = dynamic_cast<const ui::fake::PixelBitmap*>(picture.bitmap.get());
    const int x = at.x - picture.place.left;
    const int y = at.y - picture.place.top;
    if (!pixels || x < 0 || y < 0 || x >= pixels->width() || y >= pixels->height() || x >= picture.place.width
        || y >= picture.place.height)
        return false;
    return pixels->pixel(x, y) != pixels->pixel(0, 0);
}

} // namespace

Session::Hit Session::under(ui::Point at, int pattern) const
{
    if (ui::fake::FakeControl* control = window().controlAt(at))
        return {control};
    // A segment shows the picture the pattern says, and takes clicks on its
    // bar only. The unlit pictures lie on top.
    for (int lit = 0; lit < 2; ++lit)
        for (std::size_t bit = 0; bit < 8; ++bit) {
            if (((pattern >> bit) & 1) != lit)
                continue;
            if (onBar(*(lit ? panel_.lit : panel_.unlit)[bit], at))
                return {nullptr, static_cast<int>(bit)};
        }
    return {};
}

void Session::toggled(const ui::fake::FakeControl* box)
{
    if (box == control(Target::AnodeBox)) {
        model_.anodeClicked();
        ++coverage_.anodeClicks;
    } else if (box == control(Target::StayOnTopBox)) {
        model_.stayOnTop = !model_.stayOnTop;
    }
    for (int bit = 0; bit < 8; ++bit)
        if (box == control(bitBox(bit))) {
            model_.editor.toggleBit(bit);
            ++coverage_.bitBoxClicks;
        }
}

// What a click that reached a control or a picture does, as the model sees it.
void Session::clickReached(const Hit& hit, ui::Point at)
{
    if (dynamic_cast<const ui::fake::FakeCheckBox*>(hit.control))
        toggled(hit.control);
    if (hit.pictureBit >= 0) {
        model_.editor.toggleBit(hit.pictureBit);
        ++coverage_.segmentClicks;
    }
    bool onPictureRect = false;
    for (const ui::DrawnPicture* picture : panel_.unlit)
        onPictureRect = onPictureRect || picture->place.contains(at.x, at.y);
    coverage_.clicksBesideBars += onPictureRect && !hit.control && hit.pictureBit < 0;
}

} // namespace random_input
