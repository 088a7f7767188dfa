// A second yardstick for brindlemax.exe under Wine: the minimal window with
// the program's native controls and nothing else — its two memos, four
// fields, ten check boxes, scroll bar and status bar, in version 6 of the
// common controls through the program's own manifest. No rules, tables,
// pictures or fonts of the program: what remains between this window and
// brindlemax.exe is the program's own work.
#include "YardstickWindow.h"

#include <commctrl.h>

namespace {

void control(HWND parent, DWORD exStyle, const wchar_t* windowClass, const wchar_t* text, DWORD style, RECT place)
{
    CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                    place.right - place.left, place.bottom - place.top, parent, nullptr, GetModuleHandleW(nullptr),
                    nullptr);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    HWND window = yardstick::createMainWindow(instance, L"Native controls window");
    constexpr DWORD memo = ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP;
    control(window, WS_EX_CLIENTEDGE, L"EDIT", L"", memo, {5, 5, 455, 195});
    control(window, WS_EX_CLIENTEDGE, L"EDIT", L"", memo | ES_READONLY, {465, 5, 700, 195});
    for (int field = 0; field < 4; ++field)
        control(window, WS_EX_CLIENTEDGE, L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP,
                {710, 5 + 25 * field, 800, 25 + 25 * field});
    control(window, 0, L"BUTTON", L"Common anode", BS_AUTOCHECKBOX | WS_TABSTOP, {35, 205, 120, 225});
    control(window, 0, L"BUTTON", L"Stay on top", BS_AUTOCHECKBOX | WS_TABSTOP, {165, 205, 285, 225});
    for (int bit = 0; bit < 8; ++bit)
        control(window, 0, L"BUTTON", L"", BS_AUTOCHECKBOX | WS_TABSTOP, {810 + 17 * bit, 149, 825 + 17 * bit, 169});
    control(window, 0, L"SCROLLBAR", L"", SBS_HORZ | WS_TABSTOP, {810, 180, 945, 197});
    CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window, nullptr, instance, nullptr);
    return yardstick::showAndRun(window);
}
