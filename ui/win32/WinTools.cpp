#include "ui/WinTools.h"

#include "ui/win32/Windows.h"

#include <cstdint>

namespace ui {

void THIWinTools::stayOnTop(bool on)
{
    HWND window = reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle.value().toInt()));
    if (!IsWindow(window))
        return;
    // The window is checked on top while it is built, before it shows; it
    // is activated when it shows, and asking for that earlier costs the
    // start-up a trip through the window manager for nothing.
    const bool shown = IsWindowVisible(window);
    SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | (shown ? 0 : SWP_NOACTIVATE));
    if (shown)
        SetForegroundWindow(window);
}

} // namespace ui
