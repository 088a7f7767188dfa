#include "contract/Realisation.h"
#include "ui/MainForm.h"
#include "ui/win32/Controls.h"
#include "ui/win32/Text.h"
#include "ui/win32/Win32Toolkit.h"

#include <array>
#include <cstring>
#include <cwchar>

// The contract on the Win32 realisation: its native controls in a shown
// window, worked by the messages a user's keys and mouse put in the thread's
// queue, each input followed by the message loop until the queue is empty.
namespace contract {
namespace {

// What the program's message loop does, until nothing is left to do:
// a report the realisation posts comes after the input that caused it.
void runQueue()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// The keyboard's state as the thread reads it (GetKeyState) while a key's
// messages are handled: with or without Ctrl held.
void holdControl(bool held)
{
    std::array<BYTE, 256> state{};
    GetKeyboardState(state.data());
    const BYTE down = held ? 0x80 : 0;
    state[VK_CONTROL] = state[VK_LCONTROL] = down;
    SetKeyboardState(state.data());
}

bool isExtended(UINT key)
{
    switch (key) {
    case VK_HOME:
    case VK_END:
    case VK_DELETE:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        return true;
    }
    return false;
}

// A key struck and let go on the window with the focus; its character, if
// it makes one, comes from translating the key as the message loop does.
void strike(HWND window, UINT key, bool control = false)
{
    const LPARAM down =
        1 | static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16 | (isExtended(key) ? LPARAM{1} << 24 : 0);
    holdControl(control);
    PostMessageW(window, WM_KEYDOWN, key, down);
    PostMessageW(window, WM_KEYUP, key, down | LPARAM{0xC0000000});
    runQueue();
    holdControl(false);
}

LPARAM pointParameter(POINT at)
{
    return MAKELPARAM(at.x, at.y);
}

// A left click at a point of the window's client area.
void leftClick(HWND window, POINT at)
{
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, pointParameter(at));
    PostMessageW(window, WM_LBUTTONUP, 0, pointParameter(at));
    runQueue();
}

POINT centreOf(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right / 2, client.bottom / 2};
}

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A text with the CR LF of Windows' line breaks as "\n".
std::u16string withNewlines(std::wstring_view text)
{
    std::u16string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n'))
            plain += static_cast<char16_t>(text[i]);
    return plain;
}

// The clipboard holds the text as Windows' text format has it, lines
// ending with CR LF.
void putOnClipboard(HWND owner, const std::string& utf8)
{
    std::wstring text;
    for (wchar_t c : ui::win32::fromUtf8(utf8))
        text += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// Watches the messages sent on the thread while a context menu opens (an
// EDIT's menu asks for no notifications, so the first message to the menu's
// window tells it), and puts the key of the menu's Paste item in the queue
// for the menu's loop, read from the item as the prefix's language names
// it. A menu without the item is closed with Escape instead of waiting.
bool menuSeen = false;

LRESULT CALLBACK choosePasteOfOpeningMenu(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    std::array<wchar_t, 16> windowClass{};
    if (code == HC_ACTION && !menuSeen
        && GetClassNameW(sent->hwnd, windowClass.data(), static_cast<int>(windowClass.size()))
        && std::wcscmp(windowClass.data(), L"#32768") == 0) {
        if (auto menu = reinterpret_cast<HMENU>(SendMessageW(sent->hwnd, MN_GETHMENU, 0, 0))) {
            menuSeen = true;
            std::array<wchar_t, 64> item{};
            GetMenuStringW(menu, WM_PASTE, item.data(), static_cast<int>(item.size()), MF_BYCOMMAND);
            const wchar_t* mnemonic = std::wcschr(item.data(), L'&');
            if (mnemonic && mnemonic[1])
                PostMessageW(sent->hwnd, WM_CHAR, mnemonic[1], 1);
            else
                PostMessageW(sent->hwnd, WM_KEYDOWN, VK_ESCAPE, 1);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A field or a memo: an EDIT control, single- or multi-line.
class Win32Text final : public TextDriver {
public:
    explicit Win32Text(HWND edit) : edit_(edit)
    {
        SetFocus(edit_);
        runQueue();
    }

    // Each character as the character message a key of some layout sends.
    void type(const std::string& utf8) override
    {
        for (char16_t c : ui::utf16FromUtf8(utf8)) {
            if (c == u'\n') {
                strike(edit_, VK_RETURN);
                continue;
            }
            PostMessageW(edit_, WM_CHAR, c, 1);
            runQueue();
        }
    }
    void press(Key key) override
    {
        switch (key) {
        case Key::Backspace:
            return strike(edit_, VK_BACK);
        case Key::Delete:
            return strike(edit_, VK_DELETE);
        case Key::Home:
            return strike(edit_, VK_HOME);
        case Key::End:
            return strike(edit_, VK_END);
        case Key::SelectAll:
            return strike(edit_, 'A', true);
        }
    }
    void paste(const std::string& utf8) override
    {
        putOnClipboard(edit_, utf8);
        strike(edit_, 'V', true);
    }
    // A right click opens the control's menu, whose loop takes the key of
    // its Paste item from the queue.
    void pasteFromMenu(const std::string& utf8) override
    {
        putOnClipboard(edit_, utf8);
        const POINT at = centreOf(edit_);
        menuSeen = false;
        HHOOK watch = SetWindowsHookExW(WH_CALLWNDPROC, choosePasteOfOpeningMenu, nullptr, GetCurrentThreadId());
        ASSERT_NE(watch, nullptr);
        PostMessageW(edit_, WM_RBUTTONDOWN, MK_RBUTTON, pointParameter(at));
        PostMessageW(edit_, WM_RBUTTONUP, 0, pointParameter(at));
        runQueue();
        UnhookWindowsHookEx(watch);
    }
    // A click at the left edge of the character the caret goes before, or
    // past the end of the last line for the end of the text.
    void place(int caret) override
    {
        const std::wstring raw = windowText(edit_);
        const int at = rawPlace(raw, caret);
        if (at < static_cast<int>(raw.size())) {
            const auto corner = static_cast<DWORD>(SendMessageW(edit_, EM_POSFROMCHAR, static_cast<WPARAM>(at), 0));
            leftClick(edit_, {static_cast<short>(LOWORD(corner)) + 1, static_cast<short>(HIWORD(corner)) + 2});
            return;
        }
        RECT client{};
        GetClientRect(edit_, &client);
        leftClick(edit_, {client.right - 1, client.bottom - 2});
    }
    std::u16string text() const override { return withNewlines(windowText(edit_)); }
    int caret() const override
    {
        DWORD start = 0, end = 0;
        SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return static_cast<int>(withNewlines(std::wstring_view(windowText(edit_)).substr(0, end)).size());
    }

private:
    // The place in the control's text of a caret in the text with "\n".
    static int rawPlace(const std::wstring& raw, int caret)
    {
        int at = 0;
        for (int plain = 0; plain < caret && at < static_cast<int>(raw.size()); ++plain)
            at += raw.compare(static_cast<std::size_t>(at), 2, L"\r\n") == 0 ? 2 : 1;
        return at;
    }

    HWND edit_;
};

class Win32Box final : public CheckBoxDriver {
public:
    explicit Win32Box(HWND box) : box_(box)
    {
        SetFocus(box_);
        runQueue();
    }
    void click() override { leftClick(box_, centreOf(box_)); }
    void pressSpace() override { strike(box_, VK_SPACE); }
    bool checked() const override { return SendMessageW(box_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

private:
    HWND box_;
};

class Win32Bar final : public ScrollBarDriver {
public:
    explicit Win32Bar(HWND bar) : bar_(bar)
    {
        SetFocus(bar_);
        runQueue();
    }
    // The mouse button's press and release both wait in the queue, so the
    // control's own loop that follows a held button ends with the release.
    void click(ScrollPart part) override { leftClick(bar_, centreOf(part)); }
    void press(ScrollKey key) override
    {
        const UINT keys[] = {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END};
        strike(bar_, keys[static_cast<int>(key)]);
    }
    int position() const override { return GetScrollPos(bar_, SB_CTL); }

private:
    // The middle of a part along the bar, as the control lays it out now.
    POINT centreOf(ScrollPart part) const
    {
        SCROLLBARINFO info{};
        info.cbSize = sizeof info;
        GetScrollBarInfo(bar_, OBJID_CLIENT, &info);
        const bool vertical = (GetWindowLongW(bar_, GWL_STYLE) & SBS_VERT) != 0;
        const RECT& outer = info.rcScrollBar;
        const int length = vertical ? outer.bottom - outer.top : outer.right - outer.left;
        const int arrow = info.dxyLineButton;
        int along = 0;
        switch (part) {
        case ScrollPart::UpArrow:
            along = arrow / 2;
            break;
        case ScrollPart::DownArrow:
            along = length - arrow / 2;
            break;
        case ScrollPart::TroughBefore:
            along = (arrow + info.xyThumbTop) / 2;
            break;
        case ScrollPart::TroughAfter:
            along = (info.xyThumbBottom + length - arrow) / 2;
            break;
        }
        const POINT middle = ::contract::centreOf(bar_);
        return vertical ? POINT{middle.x, along} : POINT{along, middle.y};
    }

    HWND bar_;
};

class Win32Stage final : public Stage {
public:
    // A window of an earlier stage, destroyed, asked the loop to quit: a
    // control's own loop would stop at that at once.
    Win32Stage() { runQueue(); }

    ui::Surface& surface() override { return form_.clientArea(); }
    ui::Toolkit& toolkit() override { return toolkit_; }
    void show() override
    {
        form_.show();
        runQueue();
    }
    void click(ui::Point at) override { leftClick(ui::win32::handleOf(form_), {at.x, at.y}); }
    std::unique_ptr<TextDriver> drive(ui::THIEdit& edit) override
    {
        return std::make_unique<Win32Text>(ui::win32::handleOf(edit));
    }
    std::unique_ptr<TextDriver> drive(ui::THIMemo& memo) override
    {
        return std::make_unique<Win32Text>(ui::win32::handleOf(memo));
    }
    std::unique_ptr<CheckBoxDriver> drive(ui::THICheckBox& box) override
    {
        return std::make_unique<Win32Box>(ui::win32::handleOf(box));
    }
    std::unique_ptr<ScrollBarDriver> drive(ui::THIScrollBar& bar) override
    {
        return std::make_unique<Win32Bar>(ui::win32::handleOf(bar));
    }

private:
    ui::win32::Win32Toolkit toolkit_;
    ui::THIMainForm form_{toolkit_, {.outer = {0, 0, 960, 394}, .caption = "Test", .font = {}, .icon = ""}};
};

} // namespace

std::vector<Realisation> realisationsUnderTest()
{
    return {{"Win32", [] { return std::make_unique<Win32Stage>(); }}};
}

} // namespace contract
