// brindlemax.exe's window, built while the system refuses to create windows
// of one class, named by the first argument: the way a Windows program
// meets a window that cannot be created, short of running out of handles.
#include "app/MainWindowScheme.h"
#include "ui/win32/Win32Toolkit.h"

#include <string>

namespace {

std::wstring refusedClass;

// A CBT hook that answers nonzero to HCBT_CREATEWND makes CreateWindowEx fail.
LRESULT CALLBACK refuseCreation(int code, WPARAM window, LPARAM details)
{
    if (code == HCBT_CREATEWND) {
        wchar_t name[256] = L"";
        GetClassNameW(reinterpret_cast<HWND>(window), name, 256);
        if (lstrcmpiW(name, refusedClass.c_str()) == 0)
            return 1;
    }
    return CallNextHookEx(nullptr, code, window, details);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    if (__argc < 2)
        return 2;
    refusedClass = __wargv[1];
    SetWindowsHookExW(WH_CBT, refuseCreation, nullptr, GetCurrentThreadId());
    ui::win32::Win32Toolkit toolkit;
    rt::Runtime runtime{.delivery = {}, .clocks = ui::clocksOf(toolkit)};
    MainWindowScheme scheme(runtime, toolkit);
    scheme.start();
    toolkit.runMessageLoop();
    return 0;
}
