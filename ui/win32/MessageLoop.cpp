/*
 * Pumps the thread's messages until WM_QUIT or a GetMessageW error.
 */
#include "ui/win32/MessageLoop.h"

#include "ui/win32/MainFormNative.h"

namespace ui::win32 {

void runMessageLoop(const THIMainForm& form)
{
    HWND window = form.native().window;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // IsDialogMessageW has already dispatched what it accepts. The window can be gone before
        // WM_QUIT arrives.
        if (IsWindow(window) && IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace ui::win32
