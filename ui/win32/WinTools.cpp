#include "ui/WinTools.h"

#include "ui/win32/Windows.h"

#include <cstdint>

namespace ui {

void THIWinTools::stayOnTop(bool on)
{
    HWND window = reinterpret_cast<HWND>(static_cast<std::intptr_t>(handle.value().toInt()));
    if (!IsWindow(window))
        return;
    SetWindowPos(window, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window);
}

} // namespace ui
