/*
 * Keeps lists of pointers to fills, pictures and captions, draws them on one window and turns
 * mouse messages into picture clicks. Changes to the lists only invalidate the rectangle
 * concerned; the drawing happens when paint() is called with a dirty rectangle, in layers from
 * fills through pictures to captions. The lists don't own their entries, so each must be removed
 * before it is destroyed. A press is remembered between mouse() calls, and removal or loss of
 * capture cancels it.
 */
#include "ui/win32/Drawings.h"

#include <algorithm>
#include <utility>

namespace ui::win32 {

namespace {

POINT pointOf(LPARAM point)
{
    // The casts to short keep the sign: with the mouse captured, a point left of the window
    // arrives as 0xFFFB and must become -5, not 65531.
    return {static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
}

bool onShape(const Picture& picture, POINT point)
{
    return picture.visible && picture.shape && PtInRegion(picture.shape, point.x, point.y);
}

bool meets(const RECT& place, const RECT& dirty)
{
    RECT overlap;
    // Edges that only touch don't count: a place ending at x = 50 doesn't meet a dirty area
    // starting at 50.
    return IntersectRect(&overlap, &place, &dirty);
}

void draw(HDC dc, HDC source, const Picture& picture)
{
    if (picture.shape)
        ExtSelectClipRgn(dc, picture.shape, RGN_COPY);
    SelectObject(source, picture.bitmap);
    // The bitmap is cropped, never stretched: one 40 wide in a place 30 wide shows its left 30
    // columns.
    BitBlt(dc, picture.place.left, picture.place.top,
           std::min<LONG>(picture.size.cx, picture.place.right - picture.place.left),
           std::min<LONG>(picture.size.cy, picture.place.bottom - picture.place.top), source, 0, 0, SRCCOPY);
    if (picture.shape)
        SelectClipRgn(dc, nullptr);
}

void draw(HDC dc, const Caption& caption)
{
    RECT place = caption.place;
    FillRect(dc, &place, caption.background);
    const HGDIOBJ font = SelectObject(dc, caption.font);
    DrawTextW(dc, caption.text.c_str(), static_cast<int>(caption.text.size()), &place,
              caption.format | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc, font);
}

} // namespace

void Drawings::add(Picture& picture)
{
    pictures_.push_back(&picture);
    if (picture.visible)
        repaint(picture.place);
}

void Drawings::remove(Picture& picture)
{
    std::erase(pictures_, &picture);
    // Otherwise the coming release would use a picture that may be gone.
    if (pressed_ == &picture)
        pressed_ = nullptr;
    if (picture.visible)
        repaint(picture.place);
}

void Drawings::setVisible(Picture& picture, bool visible)
{
    if (picture.visible == visible)
        return;
    picture.visible = visible;
    repaint(picture.place);
}

void Drawings::add(Caption& caption)
{
    captions_.push_back(&caption);
    repaint(caption.place);
}

void Drawings::remove(Caption& caption)
{
    std::erase(captions_, &caption);
    repaint(caption.place);
}

void Drawings::add(Fill& fill)
{
    fills_.push_back(&fill);
    repaint(fill.place);
}

void Drawings::remove(Fill& fill)
{
    std::erase(fills_, &fill);
    repaint(fill.place);
}

void Drawings::repaint(const RECT& place) const
{
    if (IsWindow(surface_))
        InvalidateRect(surface_, &place, TRUE);
}

void Drawings::paint(HDC dc, const RECT& dirty) const
{
    // Backwards, so that the first added is painted last and ends on top; hit() searches forwards
    // to find that same one first.
    for (auto fill = fills_.rbegin(); fill != fills_.rend(); ++fill)
        if (meets((*fill)->place, dirty))
            FillRect(dc, &(*fill)->place, (*fill)->brush);
    if (!pictures_.empty()) {
        HDC source = CreateCompatibleDC(dc);
        const HGDIOBJ original = GetCurrentObject(source, OBJ_BITMAP);
        for (auto picture = pictures_.rbegin(); picture != pictures_.rend(); ++picture)
            if ((*picture)->visible && meets((*picture)->place, dirty))
                draw(dc, source, **picture);
        // Takes the last picture's bitmap out of the context before it is deleted.
        SelectObject(source, original);
        DeleteDC(source);
    }
    if (!captions_.empty()) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        for (const Caption* caption : captions_)
            if (meets(caption->place, dirty))
                draw(dc, *caption);
    }
}

bool Drawings::mouse(UINT message, LPARAM point)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        pressed_ = hit(pointOf(point));
        if (!pressed_)
            return false;
        SetCapture(surface_);
        return true;
    case WM_LBUTTONUP: {
        // Releasing the capture clears pressed_ on the way.
        Picture* const released = std::exchange(pressed_, nullptr);
        if (!released)
            return false;
        ReleaseCapture();
        // A release off the shape is still consumed, but does not click.
        if (onShape(*released, pointOf(point)) && released->clicked)
            released->clicked();
        return true;
    }
    case WM_CAPTURECHANGED:
        pressed_ = nullptr;
        return false;
    }
    return false;
}

Picture* Drawings::hit(POINT point) const
{
    const auto found = std::find_if(pictures_.begin(), pictures_.end(),
                                    [point](const Picture* picture) { return onShape(*picture, point); });
    return found == pictures_.end() ? nullptr : *found;
}

} // namespace ui::win32
