#include "ui/StatusBar.h"

#include "ui/win32/MainFormNative.h"
#include "ui/win32/StatusBarNative.h"
#include "ui/win32/Text.h"

#include <commctrl.h>

namespace ui {

THIStatusBar::THIStatusBar(THIMainForm& form, const Settings& settings) : native_(std::make_unique<Native>())
{
    THIMainForm::Native& window = form.native();
    // No SBARS_SIZEGRIP: the window cannot be resized.
    HWND bar = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window.window, nullptr,
                               win32::instance(), nullptr);
    if (!bar)
        win32::fail(L"The status bar could not be created.");
    native_->bar = bar;
    native_->form = &window;
    SendMessageW(bar, SB_SIMPLE, TRUE, 0);
    // A leading tab centres a status bar's text.
    const std::wstring text = L"\t" + win32::fromUtf8(settings.text);
    SendMessageW(bar, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(text.c_str()));

    // The bar takes the bottom of the client area; the window grows by its
    // height so that the area above it stays as it was.
    RECT barRect;
    GetWindowRect(bar, &barRect);
    RECT outer;
    GetWindowRect(window.window, &outer);
    window.statusBar = bar;
    SetWindowPos(window.window, nullptr, 0, 0, outer.right - outer.left,
                 outer.bottom - outer.top + (barRect.bottom - barRect.top),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

THIStatusBar::~THIStatusBar()
{
    native_->form->statusBar = nullptr;
    if (IsWindow(native_->bar))
        DestroyWindow(native_->bar);
}

} // namespace ui
