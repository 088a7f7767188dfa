#include "ui/win32/Windows.h"

#include "ui/win32/Form.h"
#include "ui/win32/Painter.h"
#include "ui/win32/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ui::win32 {

namespace {

constexpr UINT deferredMessage = WM_APP + 1;

// Each control's handler, kept in the process: a window property would cost
// Wine a trip to its server for every message that looks the handler up.
std::vector<std::pair<HWND, ControlHandler*>>& handlers()
{
    static std::vector<std::pair<HWND, ControlHandler*>> attached;
    return attached;
}

// The EDIT class's own window procedure, which setUpEdit() puts editProcedure
// in front of. Not SetWindowSubclass: under Wine it looks up a window
// property for every message.
WNDPROC editClassProcedure = nullptr;

Point pointOf(LPARAM point)
{
    return {static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
}

ControlHandler* handlerOf(LPARAM control)
{
    const auto& attached = handlers();
    const auto found = std::find_if(attached.begin(), attached.end(), [control](const auto& entry) {
        return entry.first == reinterpret_cast<HWND>(control);
    });
    return found == attached.end() ? nullptr : found->second;
}

LRESULT CALLBACK editProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        // Asked only here: under Wine each GetKeyState may be a trip to its server.
        if (wParam == 'A' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
            SendMessageW(edit, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == 0x01) // the character Ctrl+A makes
            return 0;
        break;
    case WM_GETDLGCODE: {
        LRESULT code = CallWindowProcW(editClassProcedure, edit, message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key && key->wParam == VK_TAB && (key->message == WM_KEYDOWN || key->message == WM_CHAR))
            code &= ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
        return code;
    }
    case deferredMessage:
        if (ControlHandler* handler = handlerOf(reinterpret_cast<LPARAM>(edit)))
            handler->deferred();
        return 0;
    }
    return CallWindowProcW(editClassProcedure, edit, message, wParam, lParam);
}

} // namespace

void attachHandler(HWND control, ControlHandler* handler)
{
    handlers().emplace_back(control, handler);
}

void detachHandler(HWND control)
{
    std::erase_if(handlers(), [control](const auto& entry) { return entry.first == control; });
}

void tellShowing(HWND window)
{
    // From the handlers kept here rather than EnumChildWindows, which asks
    // Wine's server for the children of each child. The controls first and
    // each handler looked up as its turn comes: showing() may end a control.
    std::vector<HWND> controls;
    for (const auto& entry : handlers())
        if (IsChild(window, entry.first))
            controls.push_back(entry.first);
    for (HWND control : controls)
        if (ControlHandler* handler = handlerOf(reinterpret_cast<LPARAM>(control)))
            handler->showing();
}

HINSTANCE instance()
{
    return GetModuleHandleW(nullptr);
}

LRESULT CALLBACK surfaceProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (ControlHandler* handler = handlerOf(lParam)) {
            handler->command(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_VSCROLL:
    case WM_HSCROLL:
        if (ControlHandler* handler = handlerOf(lParam)) {
            handler->scroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
        if (ControlHandler* handler = handlerOf(lParam))
            if (HBRUSH brush = handler->colour(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_PAINT:
        if (Form* form = Form::of(window)) {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            {
                ScenePainter painter(dc);
                const RECT& dirty = paint.rcPaint;
                form->scene().paint(painter,
                                    {dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top});
            }
            EndPaint(window, &paint);
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
        if (Form* form = Form::of(window); form && form->scene().press(pointOf(lParam))) {
            SetCapture(window);
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (Form* form = Form::of(window); form && form->scene().release(pointOf(lParam))) {
            // Releasing the capture sends WM_CAPTURECHANGED, which finds no press left.
            ReleaseCapture();
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        if (Form* form = Form::of(window))
            form->scene().cancel();
        break;
    case WM_ERASEBKGND:
        if (auto brush = reinterpret_cast<HBRUSH>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
            RECT area;
            GetClientRect(window, &area);
            FillRect(reinterpret_cast<HDC>(wParam), &area, brush);
            return 1;
        }
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void setSurfaceBrush(HWND surface, HBRUSH brush)
{
    SetWindowLongPtrW(surface, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(brush));
}

void fail(const std::wstring& what)
{
    // Also to the standard error, where the program was started from a console.
    if (HANDLE error = GetStdHandle(STD_ERROR_HANDLE); error && error != INVALID_HANDLE_VALUE) {
        const std::string line = toUtf8(what) + "\n";
        DWORD written = 0;
        WriteFile(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }
    MessageBoxW(nullptr, what.c_str(), L"Brindlemax", MB_OK | MB_ICONERROR);
    ExitProcess(1);
}

void setUpEdit(HWND edit)
{
    const auto classProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProcedure)));
    // Every EDIT has the same one.
    if (classProcedure != editProcedure)
        editClassProcedure = classProcedure;
}

void postDeferred(HWND control)
{
    PostMessageW(control, deferredMessage, 0, 0);
}

} // namespace ui::win32
