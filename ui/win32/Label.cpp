#include "ui/Label.h"

#include "ui/win32/LabelNative.h"
#include "ui/win32/Style.h"
#include "ui/win32/Surface.h"
#include "ui/win32/Text.h"

namespace ui {

namespace {

DWORD alignmentStyle(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return SS_LEFT;
    case Alignment::Centre:
        return SS_CENTER;
    case Alignment::Right:
        return SS_RIGHT;
    }
    return SS_LEFT;
}

SIZE textSize(HWND label, HFONT font, const std::wstring& text)
{
    SIZE size{0, 0};
    HDC dc = GetDC(label);
    HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    return size;
}

} // namespace

HBRUSH THILabel::Native::colour(HDC dc)
{
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, win32::colourOf(colour_));
    return win32::brushOf(colour_);
}

THILabel::THILabel(Surface& parent, const Settings& settings) : native_(std::make_unique<Native>())
{
    const std::wstring caption = win32::fromUtf8(settings.caption);
    // Without SS_NOTIFY a static control lets clicks through to its parent.
    HWND label = win32::createControl(parent.window(), 0, L"STATIC", caption,
                                      WS_VISIBLE | SS_NOPREFIX | alignmentStyle(settings.alignment), settings.rect,
                                      settings.font);
    native_->label = label;
    native_->colour_ = settings.colour;
    win32::attachHandler(label, native_.get());
    if (settings.autoSize) {
        const SIZE size = textSize(label, win32::fontOf(settings.font), caption);
        SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

THILabel::~THILabel()
{
    win32::detachHandler(native_->label);
    if (IsWindow(native_->label))
        DestroyWindow(native_->label);
}

} // namespace ui
