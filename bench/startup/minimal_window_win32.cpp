// The yardstick for the start-up of brindlemax.exe: the least a Win32
// program does to show a window of the same client size with one line of
// text, built with the same compiler, flags and static runtime.
#include "YardstickWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    HWND window = yardstick::createMainWindow(instance, L"Minimal Win32 window");
    CreateWindowExW(0, L"STATIC", L"Text", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, window, nullptr, instance, nullptr);
    return yardstick::showAndRun(window);
}
