#pragma once

// The W functions everywhere; no A function is meant.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace ui::win32 {

// What a parent window is told about one of its controls, passed on to the
// control's owner. The main window hands these on, so a control answers them
// wherever it stands.
class ControlHandler {
public:
    virtual ~ControlHandler() = default;
    // WM_COMMAND with the control's notification code.
    virtual void command(WORD) {}
    // WM_VSCROLL or WM_HSCROLL with the request and, for the thumb, its place.
    virtual void scroll(WORD, int) {}
    // WM_CTLCOLOR*: the brush to fill the control with, or null for the
    // system's default.
    virtual HBRUSH colour(HDC) { return nullptr; }
    // What postDeferred() asked for, once the control is done with the
    // message it was handling.
    virtual void deferred() {}
    // Its window is about to show: what the control held back while hidden
    // goes into it now.
    virtual void showing() {}
};

// Ties a control's window to its handler; the handler lives as long as the window.
void attachHandler(HWND control, ControlHandler* handler);
void detachHandler(HWND control);
// Tells the handler of each control on the window that the window shows.
void tellShowing(HWND window);

// The module all windows and resources come from.
HINSTANCE instance();

// The window procedure of a window that is a Surface, for its window class
// to call with what it does not handle itself: it hands the controls'
// messages to their handlers, paints the surface's Drawings and passes them
// the mouse.
LRESULT CALLBACK surfaceProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Sets a surface's background brush (not owned).
void setSurfaceBrush(HWND surface, HBRUSH brush);

// A window or a resource the program cannot do without is missing: says
// which in a message box (and on the standard error, if there is one), then
// ends the process with exit status 1.
[[noreturn]] void fail(const std::wstring& what);

// Sets up an EDIT control as every field and memo of the program has it:
// Ctrl+A selects the whole text, also where the control does not do it
// itself; Tab leaves a multi-line one instead of being typed into it; and
// postDeferred() works on it.
void setUpEdit(HWND edit);

// Calls the control's handler deferred() from the message loop, after the
// control has finished the message it is handling now. Only for controls
// set up by setUpEdit(). A posted message comes before the next key or click.
void postDeferred(HWND control);

} // namespace ui::win32
