#include "ui/win32/ScrollBarNative.h"
#include "ui/win32/Style.h"
#include "ui/win32/Makers.h"

#include <optional>

namespace ui::win32 {

namespace {

std::unique_ptr<Bar> makeBar(const Surface& parent, const THIScrollBar::Settings& settings)
{
    HWND bar = createControl(parent, 0, L"SCROLLBAR", L"", WS_TABSTOP | (settings.vertical ? SBS_VERT : SBS_HORZ),
                             settings.rect, Font{});
    // The control's maximum counts the page: the thumb's top stops at the
    // highest position.
    SCROLLINFO range{};
    range.cbSize = sizeof range;
    range.fMask = SIF_RANGE | SIF_PAGE;
    range.nMin = settings.minimum;
    range.nMax = settings.maximum + settings.page - 1;
    range.nPage = static_cast<UINT>(settings.page);
    SetScrollInfo(bar, SB_CTL, &range, FALSE);
    return std::make_unique<Bar>(bar, settings.colour);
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
    // The thumb while it is dragged, and where it was let go (a repeat of
    // its last move, which the rules drop).
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return ScrollAction::Track;
    case SB_ENDSCROLL:
        return ScrollAction::End;
    }
    return std::nullopt;
}

} // namespace

Bar::~Bar()
{
    detachHandler(bar);
    if (IsWindow(bar))
        DestroyWindow(bar);
}

int Bar::position() const
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(bar, SB_CTL, &info);
    return info.nPos;
}

void Bar::setPosition(int position)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = position;
    // A hidden bar is drawn whole when it shows; drawing each of the
    // positions the rules set while the window is built costs a themed
    // drawing each.
    SetScrollInfo(bar, SB_CTL, &info, IsWindowVisible(bar));
}

void Bar::scroll(WORD request, int)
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

HBRUSH Bar::colour(HDC)
{
    return brushOf(colour_);
}

std::unique_ptr<ScrollBarControl> makeScrollBar(const Surface& on, const THIScrollBar::Settings& settings,
                                                THIScrollBar& element)
{
    auto control = makeBar(on, settings);
    Bar& bar = *control;
    bar.owner = &element;
    attachHandler(bar.bar, &bar);
    return control;
}

} // namespace ui::win32
