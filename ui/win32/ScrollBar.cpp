#include "ui/ScrollBar.h"

#include "ui/win32/ScrollBarNative.h"
#include "ui/win32/Style.h"
#include "ui/win32/Surface.h"

#include <optional>

namespace ui {

namespace {

std::unique_ptr<THIScrollBar::Native> makeBar(Surface& parent, const THIScrollBar::Settings& settings)
{
    HWND bar = win32::createControl(parent, 0, L"SCROLLBAR", L"",
                                    WS_TABSTOP | (settings.vertical ? SBS_VERT : SBS_HORZ), settings.rect, Font{});
    // The control's maximum counts the page: the thumb's top stops at the
    // highest position.
    SCROLLINFO range{};
    range.cbSize = sizeof range;
    range.fMask = SIF_RANGE | SIF_PAGE;
    range.nMin = settings.minimum;
    range.nMax = settings.maximum + settings.page - 1;
    range.nPage = static_cast<UINT>(settings.page);
    SetScrollInfo(bar, SB_CTL, &range, FALSE);
    return std::make_unique<THIScrollBar::Native>(bar, settings.colour);
}

std::optional<ScrollAction> actionOf(WORD request)
{
    switch (request) {
    case SB_LINEUP:
        return ScrollAction::LineUp;
    case SB_LINEDOWN:
        return ScrollAction::LineDown;
    case SB_PAGEUP:
        return ScrollAction::PageUp;
    case SB_PAGEDOWN:
        return ScrollAction::PageDown;
    case SB_TOP:
        return ScrollAction::Top;
    case SB_BOTTOM:
        return ScrollAction::Bottom;
    // The thumb while it is dragged, and where it was let go.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return ScrollAction::Track;
    case SB_ENDSCROLL:
        return ScrollAction::End;
    }
    return std::nullopt;
}

} // namespace

THIScrollBar::Native::~Native()
{
    win32::detachHandler(bar);
    if (IsWindow(bar))
        DestroyWindow(bar);
}

int THIScrollBar::Native::position() const
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(bar, SB_CTL, &info);
    return info.nPos;
}

void THIScrollBar::Native::setPosition(int position)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
}

void THIScrollBar::Native::scroll(WORD request, int)
{
    const std::optional<ScrollAction> action = actionOf(request);
    if (!action || !owner)
        return;
    // The 32-bit thumb position, not the message's 16 bits.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(bar, SB_CTL, &info);
    owner->userScrolled(*action, info.nTrackPos);
}

HBRUSH THIScrollBar::Native::colour(HDC)
{
    return win32::brushOf(colour_);
}

THIScrollBar::THIScrollBar(Surface& parent, const Settings& settings)
    : THIScrollBar(makeBar(parent, settings), settings)
{
    Native& bar = native();
    bar.owner = this;
    win32::attachHandler(bar.bar, &bar);
    ShowWindow(bar.bar, SW_SHOWNA);
}

THIScrollBar::Native& THIScrollBar::native() const
{
    return static_cast<Native&>(*control_);
}

} // namespace ui
