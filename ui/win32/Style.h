#pragma once

#include "ui/Control.h"
#include "ui/Surface.h"
#include "ui/win32/Windows.h"

namespace ui::win32 {

// The font as the scheme names it, made once and shared by every control
// that asks for the same one; they live until the process ends.
HFONT fontOf(const Font& font);
// The system's brush or colour for a scheme colour; never to be deleted.
HBRUSH brushOf(Colour colour);
COLORREF colourOf(Colour colour);
// Sets black text on the colour in dc, as a control's WM_CTLCOLOR* answer
// does, and gives the brush to fill the control with.
HBRUSH textColours(HDC dc, Colour colour);

// Creates a visible child control on the surface at rect, with the font set; ends
// the program through fail() when the system refuses.
HWND createControl(const Surface& parent, DWORD exStyle, const wchar_t* windowClass, const std::wstring& text,
                   DWORD style, const Rect& rect, const Font& font);

} // namespace ui::win32
