/*
 * Turns the scheme's fonts and colours into GDI objects and creates child controls that use them.
 * createControl() moves a rectangle into the host window's coordinates, makes the control there
 * and gives it a font from fontOf(). Fonts come from a cache shared by all callers, while colours
 * and brushes are looked up in the system at each call.
 */
#include "ui/win32/Style.h"

#include "ui/win32/Form.h"
#include "ui/win32/Text.h"

#include <map>
#include <tuple>

namespace ui::win32 {

HFONT fontOf(const Font& font)
{
    using Key = std::tuple<std::string, int, bool, bool>;
    // Handles here are shared, so a caller that deletes one breaks every control still using that
    // font.
    static std::map<Key, HFONT> fonts;
    const Key key{font.family, font.points, font.bold, font.cyrillic};
    if (const auto found = fonts.find(key); found != fonts.end())
        return found->second;
    // Asked of the screen once, at the first font made; later fonts reuse the value.
    static const int pixelsPerInch = [] {
        HDC screen = GetDC(nullptr);
        const int perInch = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return perInch;
    }();
    // A negative height asks for the size of the characters, not of the line cell. At 96 pixels
    // per inch, 10 points give 10 * 96 / 72 = 13.33, which MulDiv rounds to 13, so the height is
    // -13.
    const int height = -MulDiv(font.points, pixelsPerInch, 72);
    // A family the system lacks gives its nearest match, as the font mapper
    // chooses it; the memos' family is a fixed-pitch one, and its stand-in
    // should be too.
    const BYTE pitch = font.fixedPitch() ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH | FF_DONTCARE;
    HFONT handle = CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                               font.cyrillic ? RUSSIAN_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitch, fromUtf8(font.family).c_str());
    // The stock font goes into the cache too, so a font that failed once is not tried again.
    if (!handle)
        handle = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts.emplace(key, handle);
    return handle;
}

COLORREF colourOf(Colour colour)
{
    switch (colour) {
    case Colour::ButtonFace:
        return GetSysColor(COLOR_BTNFACE);
    case Colour::Window:
        return GetSysColor(COLOR_WINDOW);
    case Colour::ButtonHighlight:
        return GetSysColor(COLOR_BTNHIGHLIGHT);
    case Colour::Black:
        return RGB(0, 0, 0);
    }
    return RGB(0, 0, 0);
}

HBRUSH brushOf(Colour colour)
{
    switch (colour) {
    case Colour::ButtonFace:
        return GetSysColorBrush(COLOR_BTNFACE);
    case Colour::Window:
        return GetSysColorBrush(COLOR_WINDOW);
    case Colour::ButtonHighlight:
        return GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    case Colour::Black:
        return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    }
    return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
}

HBRUSH textColours(HDC dc, Colour colour)
{
    // The text background has to match the returned brush, or the text would stand in boxes of
    // another colour.
    SetBkColor(dc, colourOf(colour));
    SetTextColor(dc, RGB(0, 0, 0));
    return brushOf(colour);
}

HWND createControl(const Surface& parent, DWORD exStyle, const wchar_t* windowClass, const std::wstring& text,
                   DWORD style, const Rect& rect, const Font& font)
{
    // Only the corner moves; the size is taken from rect as it is. On an area at (10, 20), a rect
    // at (5, 5) lands at (15, 25).
    const Rect place = parent.place(rect);
    // Visible from the start: the main window shows them when it shows, and
    // showing each afterwards would cost Wine a trip to its server per
    // control.
    HWND control = CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left,
                                   place.top, rect.width, rect.height, static_cast<Form&>(parent.window()).window(),
                                   nullptr, instance(), nullptr);
    if (!control)
        fail(L"The control \"" + std::wstring(windowClass) + L"\" could not be created.");
    // FALSE leaves out an immediate redraw. The control does not own the font, so destroying it
    // leaves the cached handle valid.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(font)), FALSE);
    return control;
}

} // namespace ui::win32
