/*
 * Builds the controls as Win32 windows and runs the loop that feeds them messages. Edits, memos,
 * check boxes and scroll bars are passed on to their makers, while the status bar is made here and
 * registered with its form. The form's window is remembered for the message loop, which needs it
 * for keyboard navigation. Text arrives as UTF-8 or UTF-16 and is widened before it reaches a W
 * function.
 */
#include "ui/win32/Win32Toolkit.h"

#include "ui/win32/Bitmap.h"
#include "ui/win32/Form.h"
#include "ui/win32/Makers.h"
#include "ui/win32/Style.h"
#include "ui/win32/Text.h"
#include "ui/win32/WindowTimers.h"

#include <commctrl.h>

namespace ui::win32 {

namespace {

class StatusLine final : public StatusBarControl {
public:
    StatusLine(HWND bar, Form& form) : bar_(bar), form_(form) {}
    ~StatusLine() override
    {
        // The form lets go of the bar first, so it is never left holding a destroyed window.
        form_.setStatusBar(nullptr);
        // Destroying the form's window destroys its children as well, so the bar may be gone by
        // now.
        if (IsWindow(bar_))
            DestroyWindow(bar_);
    }
    int height() const override
    {
        RECT rect;
        // Measured from the window, because the bar is created with size 0 and its class chooses
        // the height.
        GetWindowRect(bar_, &rect);
        return rect.bottom - rect.top;
    }

private:
    HWND bar_;
    Form& form_;
};

} // namespace

std::unique_ptr<FormControl> Win32Toolkit::form(const THIMainForm::Settings& settings, Scene& scene)
{
    auto form = std::make_unique<Form>(settings, scene);
    lastWindow_ = form->window();
    return form;
}

std::unique_ptr<EditControl> Win32Toolkit::edit(Surface& on, const THIEdit::Settings& settings, THIEdit& element)
{
    return makeEdit(on, settings, element);
}

std::unique_ptr<MemoControl> Win32Toolkit::memo(Surface& on, const THIMemo::Settings& settings, THIMemo& element)
{
    return makeMemo(on, settings, element);
}

std::unique_ptr<CheckBoxControl> Win32Toolkit::checkBox(Surface& on, const THICheckBox::Settings& settings,
                                                        THICheckBox& element)
{
    return makeCheckBox(on, settings, element);
}

std::unique_ptr<ScrollBarControl> Win32Toolkit::scrollBar(Surface& on, const THIScrollBar::Settings& settings,
                                                          THIScrollBar& element)
{
    return makeScrollBar(on, settings, element);
}

std::unique_ptr<StatusBarControl> Win32Toolkit::statusBar(FormControl& formControl,
                                                          const THIStatusBar::Settings& settings)
{
    // Holds only for a form made by this toolkit; the cast is not checked.
    auto& form = static_cast<Form&>(formControl);
    // No SBARS_SIZEGRIP: the window cannot be resized.
    HWND bar = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, form.window(), nullptr,
                               instance(), nullptr);
    if (!bar)
        fail(L"The status bar could not be created.");
    // Simple mode shows one text across the whole bar, and SB_SIMPLEID below addresses that text.
    SendMessageW(bar, SB_SIMPLE, TRUE, 0);
    // A leading tab centres a status bar's text.
    const std::wstring text = L"\t" + fromUtf8(settings.text);
    SendMessageW(bar, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(text.c_str()));
    form.setStatusBar(bar);
    return std::make_unique<StatusLine>(bar, form);
}

std::shared_ptr<const Bitmap> Win32Toolkit::bitmap(const std::string& name)
{
    return bitmapResource(name);
}

Size Win32Toolkit::textSize(const std::u16string& text, const Font& font)
{
    // One memory DC measures every caption; it lives as long as the program.
    static const HDC measuring = CreateCompatibleDC(nullptr);
    SIZE size{0, 0};
    const std::wstring shown = wide(text);
    // A DC measures with the font selected into it. The old one is put back afterwards, so the
    // cached font does not stay selected in the shared DC.
    const HGDIOBJ old = SelectObject(measuring, fontOf(font));
    GetTextExtentPoint32W(measuring, shown.c_str(), static_cast<int>(shown.size()), &size);
    SelectObject(measuring, old);
    return {size.cx, size.cy};
}

std::unique_ptr<rt::IntervalClock> Win32Toolkit::timer()
{
    return windowTimer();
}

void Win32Toolkit::infoBox(const std::string& title, const std::string& text, std::function<void()> dismissed)
{
    // The system's box runs a loop of its own until it is dismissed.
    MessageBoxW(nullptr, fromUtf8(text).c_str(), fromUtf8(title).c_str(), MB_OK);
    // Called after the box has closed and before infoBox() returns; calling an empty std::function
    // would throw.
    if (dismissed)
        dismissed();
}

void Win32Toolkit::runMessageLoop()
{
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // IsDialogMessageW has already translated and dispatched a message it accepts, so handling
        // it again below would deliver it twice. A window that has been destroyed is passed over,
        // and its messages take the plain path.
        if (lastWindow_ && IsWindow(lastWindow_) && IsDialogMessageW(lastWindow_, &message))
            continue;
        TranslateMessage(&message);
        // Also calls the callbacks of timers that have no window, whose WM_TIMER carries the
        // callback's address.
        DispatchMessageW(&message);
    }
}

} // namespace ui::win32
