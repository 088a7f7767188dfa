/*
 * Creates the main window, routes its messages and ties its lifetime to THIMainForm. The
 * constructor registers the window class once, creates the window hidden and then attaches the
 * Native as a window property, through which the window procedure finds the status bar. Other
 * messages go on to the surface procedure. Destroying the window posts the quit message, whether
 * the user closes it or the destructor does.
 */
#include "ui/MainForm.h"

#include "ui/win32/MainFormNative.h"
#include "ui/win32/Style.h"
#include "ui/win32/Text.h"

#include <commctrl.h>

namespace ui {

namespace {

// Without WS_THICKFRAME the user cannot resize the window by its border. WS_CLIPCHILDREN keeps its
// painting off the child controls.
constexpr DWORD formStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Lets dialog-style Tab navigation descend into the window's children.
constexpr DWORD formExStyle = WS_EX_CONTROLPARENT;
constexpr const wchar_t* formClass = L"BrindlemaxMainForm";
constexpr const wchar_t* nativeProperty = L"Brindlemax.MainForm";

LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        // The property is still missing for a WM_SIZE sent during creation, and statusBar is null
        // until a bar is made. The bar works out its own place from the parent, so the zero
        // arguments do.
        if (auto* native = static_cast<THIMainForm::Native*>(GetPropW(window, nativeProperty)))
            if (native->statusBar)
                SendMessageW(native->statusBar, WM_SIZE, 0, 0);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return win32::surfaceProcedure(window, message, wParam, lParam);
}

HICON iconResource(const std::string& name, int size)
{
    auto icon = static_cast<HICON>(
        LoadImageW(win32::instance(), win32::fromUtf8(name).c_str(), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    if (!icon)
        win32::fail(L"The icon resource \"" + win32::fromUtf8(name) + L"\" could not be loaded.");
    return icon;
}

void registerFormClass()
{
    // The static's initialiser runs on the first call only, so further forms reuse the class.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = formProcedure;
        windowClass.hInstance = win32::instance();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = formClass;
        if (!RegisterClassExW(&windowClass))
            win32::fail(L"The window class \"BrindlemaxMainForm\" could not be registered.");
        return true;
    }();
    (void)registered;
}

} // namespace

// Centres on the primary screen: a window 800 wide on a screen of 1920 gets left 560.
void THIMainForm::Native::centre() const
{
    RECT outer;
    GetWindowRect(window, &outer);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

THIMainForm::THIMainForm(const Settings& settings) : native_(std::make_unique<Native>())
{
    // ICC_BAR_CLASSES registers the status bar's class, which must exist before a THIStatusBar is
    // created.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    registerFormClass();

    // The client size is grown by the frame and caption. That moves left and top below zero, so
    // the window's size is taken from the differences.
    RECT outer{0, 0, clientWidthOf(settings.outer), clientHeightOf(settings.outer)};
    AdjustWindowRectEx(&outer, formStyle, FALSE, formExStyle);
    HWND window = CreateWindowExW(formExStyle, formClass, win32::fromUtf8(settings.caption).c_str(), formStyle,
                                  settings.outer.left, settings.outer.top, outer.right - outer.left,
                                  outer.bottom - outer.top, nullptr, nullptr, win32::instance(), nullptr);
    if (!window)
        win32::fail(L"The main window could not be created.");
    native_->window = window;
    native_->surface = std::make_unique<Surface>(window);
    // Set only after window and surface are filled in, since from here on the procedure can reach
    // the Native.
    SetPropW(window, nativeProperty, native_.get());
    win32::setSurfaceBrush(window, win32::brushOf(settings.colour));
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(win32::fontOf(settings.font)), FALSE);
    if (!settings.icon.empty()) {
        // The two sizes are loaded separately so that each can come from the best matching image
        // in the resource.
        SendMessageW(window, WM_SETICON, ICON_BIG,
                     reinterpret_cast<LPARAM>(iconResource(settings.icon, GetSystemMetrics(SM_CXICON))));
        SendMessageW(window, WM_SETICON, ICON_SMALL,
                     reinterpret_cast<LPARAM>(iconResource(settings.icon, GetSystemMetrics(SM_CXSMICON))));
    }
    native_->centre();
}

THIMainForm::~THIMainForm()
{
    // The window is already gone if the user closed it. Otherwise the property goes first, so that
    // messages sent during destruction no longer find the Native.
    if (IsWindow(native_->window)) {
        RemovePropW(native_->window, nativeProperty);
        DestroyWindow(native_->window);
    }
}

Surface& THIMainForm::clientArea() const
{
    return *native_->surface;
}

void THIMainForm::start()
{
    onCreate.fire();
}

void THIMainForm::show()
{
    // The window may have grown since the constructor centred it, as a status bar adds its height.
    // Later calls leave it where the user put it.
    if (!native_->shown) {
        native_->shown = true;
        native_->centre();
    }
    ShowWindow(native_->window, SW_SHOWNORMAL);
    UpdateWindow(native_->window);
}

int THIMainForm::handleNumber() const
{
    // A window handle carries 32 significant bits, also in a 64-bit process.
    return static_cast<int>(reinterpret_cast<std::intptr_t>(native_->window));
}

} // namespace ui
