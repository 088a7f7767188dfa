#include "ui/win32/Painter.h"

#include "ui/win32/Bitmap.h"
#include "ui/win32/Style.h"
#include "ui/win32/Text.h"

namespace ui::win32 {

namespace {

UINT alignmentFormat(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return DT_LEFT;
    case Alignment::Centre:
        return DT_CENTER;
    case Alignment::Right:
        return DT_RIGHT;
    }
    return DT_LEFT;
}

RECT rectOf(const Rect& place)
{
    return {place.left, place.top, place.left + place.width, place.top + place.height};
}

} // namespace

ScenePainter::ScenePainter(HDC dc) : dc_(dc)
{
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, RGB(0, 0, 0));
}

ScenePainter::~ScenePainter()
{
    if (source_) {
        SelectObject(source_, sourceOriginal_);
        DeleteDC(source_);
    }
}

void ScenePainter::fill(const Rect& place, Colour colour)
{
    const RECT rect = rectOf(place);
    FillRect(dc_, &rect, brushOf(colour));
}

void ScenePainter::text(const Rect& place, const std::u16string& text, const Font& font, Alignment alignment)
{
    RECT rect = rectOf(place);
    const HGDIOBJ original = SelectObject(dc_, fontOf(font));
    const std::wstring shown = wide(text);
    DrawTextW(dc_, shown.c_str(), static_cast<int>(shown.size()), &rect,
              alignmentFormat(alignment) | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc_, original);
}

void ScenePainter::bitmap(const Bitmap& bitmap, Point at, Size part, bool shaped)
{
    const auto& picture = static_cast<const PictureBitmap&>(bitmap);
    if (!source_) {
        source_ = CreateCompatibleDC(dc_);
        sourceOriginal_ = GetCurrentObject(source_, OBJ_BITMAP);
    }
    if (shaped) {
        // The shape is cut from the pixels on first use, and GetDIBits reads
        // a display bitmap only while it is in no DC: the picture drawn last
        // may be this one.
        SelectObject(source_, sourceOriginal_);
        // The clip region is in device units: the shape moved to its place.
        ExtSelectClipRgn(dc_, picture.shapeRegion(), RGN_COPY);
        OffsetClipRgn(dc_, at.x, at.y);
    }
    SelectObject(source_, picture.handle());
    BitBlt(dc_, at.x, at.y, part.width, part.height, source_, 0, 0, SRCCOPY);
    if (shaped)
        SelectClipRgn(dc_, nullptr);
}

} // namespace ui::win32
