#include "ui/win32/Form.h"

#include "ui/win32/Style.h"
#include "ui/win32/Text.h"

#include <commctrl.h>

namespace ui::win32 {

namespace {

constexpr DWORD formStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD formExStyle = WS_EX_CONTROLPARENT;
constexpr const wchar_t* formClass = L"BrindlemaxMainForm";
constexpr const wchar_t* formProperty = L"Brindlemax.Form";

LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (Form* form = Form::of(window); form && form->statusBar())
            SendMessageW(form->statusBar(), WM_SIZE, 0, 0);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return surfaceProcedure(window, message, wParam, lParam);
}

HICON iconResource(const std::string& name, int size)
{
    auto icon =
        static_cast<HICON>(LoadImageW(instance(), fromUtf8(name).c_str(), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (!icon)
        fail(L"The icon resource \"" + fromUtf8(name) + L"\" could not be loaded.");
    return icon;
}

// The class carries the icon, in both sizes: the window has it from its
// creation, and the window manager is handed it once rather than once for
// each WM_SETICON. The program has one main window, so the first one's icon
// is the class's.
void registerFormClass(const std::string& icon)
{
    static const bool registered = [&icon] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = formProcedure;
        windowClass.hInstance = instance();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        if (!icon.empty()) {
            windowClass.hIcon = iconResource(icon, GetSystemMetrics(SM_CXICON));
            windowClass.hIconSm = iconResource(icon, GetSystemMetrics(SM_CXSMICON));
        }
        windowClass.lpszClassName = formClass;
        if (!RegisterClassExW(&windowClass))
            fail(L"The window class \"BrindlemaxMainForm\" could not be registered.");
        return true;
    }();
    (void)registered;
}

} // namespace

Form* Form::of(HWND window)
{
    return static_cast<Form*>(GetPropW(window, formProperty));
}

Form::Form(const THIMainForm::Settings& settings, Scene& scene) : scene_(scene)
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    registerFormClass(settings.icon);

    RECT outer{0, 0, THIMainForm::clientWidthOf(settings.outer), THIMainForm::clientHeightOf(settings.outer)};
    AdjustWindowRectEx(&outer, formStyle, FALSE, formExStyle);
    window_ = CreateWindowExW(formExStyle, formClass, fromUtf8(settings.caption).c_str(), formStyle,
                              settings.outer.left, settings.outer.top, outer.right - outer.left,
                              outer.bottom - outer.top, nullptr, nullptr, instance(), nullptr);
    if (!window_)
        fail(L"The main window could not be created.");
    SetPropW(window_, formProperty, this);
    setSurfaceBrush(window_, brushOf(settings.colour));
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(settings.font)), FALSE);
}

Form::~Form()
{
    if (IsWindow(window_)) {
        RemovePropW(window_, formProperty);
        DestroyWindow(window_);
    }
}

Rect Form::screen() const
{
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

Size Form::outerSize() const
{
    RECT outer;
    GetWindowRect(window_, &outer);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void Form::moveTo(Point outerTopLeft)
{
    SetWindowPos(window_, nullptr, outerTopLeft.x, outerTopLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::reserveBelow(int height)
{
    RECT client;
    GetClientRect(window_, &client);
    RECT outer{0, 0, client.right, client.bottom + height};
    AdjustWindowRectEx(&outer, formStyle, FALSE, formExStyle);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::show()
{
    tellShowing(window_);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
}

void Form::setStayOnTop(bool on)
{
    // Asking for no activation here: activate() does it once the window
    // shows, and asking for it earlier costs a trip through the window
    // manager for nothing.
    SetWindowPos(window_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::activate()
{
    SetForegroundWindow(window_);
}

void Form::repaint(const Rect& area)
{
    // A hidden window is painted whole when it shows; asking the window
    // manager for each of the hundreds of changes made while the window is
    // built would cost a round trip each.
    if (!IsWindowVisible(window_))
        return;
    const RECT place{area.left, area.top, area.left + area.width, area.top + area.height};
    InvalidateRect(window_, &place, TRUE);
}

} // namespace ui::win32
