/*
 * Makes a label as a caption drawn by the parent surface, not as a window. The constructor
 * converts the settings to GDI terms, optionally fits the rectangle to the text, and hands the
 * caption to a Native that keeps it registered with the drawings.
 */
#include "ui/Label.h"

#include "ui/win32/LabelNative.h"
#include "ui/win32/Style.h"
#include "ui/win32/Surface.h"
#include "ui/win32/Text.h"

#include <utility>

namespace ui {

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

// Measures the text as a single line; line breaks do not add height. The font must be selected
// first, as the extent is that of the context's current font.
SIZE textSize(HFONT font, const std::wstring& text)
{
    SIZE size{0, 0};
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size;
}

} // namespace

THILabel::Native::Native(win32::Drawings& drawings, win32::Caption caption)
    : drawings(drawings), caption(std::move(caption))
{
    drawings.add(this->caption);
}

THILabel::Native::~Native()
{
    drawings.remove(caption);
}

THILabel::THILabel(Surface& parent, const Settings& settings)
{
    win32::Caption caption;
    caption.text = win32::fromUtf8(settings.caption);
    caption.font = win32::fontOf(settings.font);
    caption.format = alignmentFormat(settings.alignment);
    caption.background = win32::brushOf(settings.colour);
    caption.place = parent.place(settings.rect);
    // The top left corner stays whatever the alignment: a text 57 wide placed at left 10 ends at
    // right 67.
    if (settings.autoSize) {
        const SIZE size = textSize(caption.font, caption.text);
        caption.place.right = caption.place.left + size.cx;
        caption.place.bottom = caption.place.top + size.cy;
    }
    native_ = std::make_unique<Native>(parent.drawings(), std::move(caption));
}

THILabel::~THILabel() = default;

} // namespace ui
