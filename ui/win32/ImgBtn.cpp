#include "ui/ImgBtn.h"

#include "ui/win32/ImgBtnNative.h"
#include "ui/win32/Surface.h"
#include "ui/win32/Text.h"

#include <vector>

namespace ui {

namespace {

constexpr const wchar_t* pictureClass = L"BrindlemaxPicture";

THIImgBtn::Native* nativeOf(HWND button)
{
    return reinterpret_cast<THIImgBtn::Native*>(GetWindowLongPtrW(button, GWLP_USERDATA));
}

void paint(HWND button, const THIImgBtn::Native& native)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(button, &paint);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, native.picture);
    BitBlt(dc, 0, 0, native.pictureSize.cx, native.pictureSize.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
    EndPaint(button, &paint);
}

bool onShape(HWND button, LPARAM point)
{
    const POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    const bool inside = GetWindowRgn(button, shape) != ERROR && PtInRegion(shape, at.x, at.y);
    DeleteObject(shape);
    return inside;
}

LRESULT CALLBACK pictureProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    THIImgBtn::Native* native = nativeOf(button);
    if (!native)
        return DefWindowProcW(button, message, wParam, lParam);
    switch (message) {
    case WM_PAINT:
        paint(button, *native);
        return 0;
    case WM_ERASEBKGND:
        return 1; // the picture covers all of the shape
    case WM_NCHITTEST:
        if (native->plain)
            return HTTRANSPARENT;
        break;
    case WM_LBUTTONDOWN:
        native->pressed = true;
        SetCapture(button);
        return 0;
    case WM_LBUTTONUP:
        // A press that ends off the shape is no click.
        if (native->pressed) {
            native->pressed = false;
            ReleaseCapture();
            if (onShape(button, lParam) && native->owner)
                native->owner->userClicked();
        }
        return 0;
    case WM_CAPTURECHANGED:
        native->pressed = false;
        return 0;
    }
    return DefWindowProcW(button, message, wParam, lParam);
}

void registerPictureClass()
{
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = pictureProcedure;
        windowClass.hInstance = win32::instance();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = pictureClass;
        if (!RegisterClassExW(&windowClass))
            win32::fail(L"The window class \"BrindlemaxPicture\" could not be registered.");
        return true;
    }();
    (void)registered;
}

// The picture's pixels as 0x00RRGGBB, top row first.
std::vector<DWORD> pixelsOf(HBITMAP picture, SIZE size)
{
    std::vector<DWORD> pixels(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, picture, 0, static_cast<UINT>(size.cy), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    for (DWORD& pixel : pixels)
        pixel &= 0x00FFFFFF; // the fourth byte is not alpha
    return pixels;
}

// The part of the button's rectangle that the picture covers with any colour
// but that of its top left pixel.
HRGN shapeOf(HBITMAP picture, SIZE size, int width, int height)
{
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    if (size.cx <= 0 || size.cy <= 0)
        return shape;
    const std::vector<DWORD> pixels = pixelsOf(picture, size);
    const DWORD background = pixels[0];
    const int columns = std::min<int>(size.cx, width);
    for (int y = 0; y < std::min<int>(size.cy, height); ++y) {
        const DWORD* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(size.cx);
        for (int x = 0; x < columns;) {
            if (row[x] == background) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < columns && row[x] != background)
                ++x;
            HRGN run = CreateRectRgn(start, y, x, y + 1);
            CombineRgn(shape, shape, run, RGN_OR);
            DeleteObject(run);
        }
    }
    return shape;
}

std::unique_ptr<THIImgBtn::Native> makeButton(Surface& parent, const THIImgBtn::Settings& settings)
{
    registerPictureClass();
    const std::wstring name = win32::fromUtf8(settings.picture);
    auto picture =
        static_cast<HBITMAP>(LoadImageW(win32::instance(), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!picture)
        win32::fail(L"The bitmap resource \"" + name + L"\" could not be loaded.");
    BITMAP bitmap{};
    GetObjectW(picture, sizeof bitmap, &bitmap);
    const SIZE pictureSize{bitmap.bmWidth, bitmap.bmHeight};

    const Rect& rect = settings.rect;
    HWND button = CreateWindowExW(0, pictureClass, L"", WS_CHILD | WS_CLIPSIBLINGS, rect.left, rect.top, rect.width,
                                  rect.height, parent.window(), nullptr, win32::instance(), nullptr);
    if (!button)
        win32::fail(L"The picture \"" + name + L"\" could not be created.");
    const bool plain = settings.mode == THIImgBtn::Mode::Plain;
    if (!plain)
        SetWindowRgn(button, shapeOf(picture, pictureSize, rect.width, rect.height), FALSE);
    return std::make_unique<THIImgBtn::Native>(button, picture, pictureSize, plain);
}

} // namespace

THIImgBtn::Native::~Native()
{
    if (IsWindow(button)) {
        SetWindowLongPtrW(button, GWLP_USERDATA, 0);
        DestroyWindow(button);
    }
    DeleteObject(picture);
}

THIImgBtn::THIImgBtn(Surface& parent, const Settings& settings) : THIImgBtn(makeButton(parent, settings), settings)
{
    Native& button = native();
    button.owner = this;
    SetWindowLongPtrW(button.button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&button));
}

THIImgBtn::Native& THIImgBtn::native() const
{
    return static_cast<Native&>(*control_);
}

} // namespace ui
