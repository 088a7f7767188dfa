#include "ui/win32/MemoNative.h"
#include "ui/win32/Style.h"
#include "ui/win32/Makers.h"
#include "ui/win32/Text.h"

namespace ui::win32 {

namespace {

std::unique_ptr<MemoBox> makeMemo(const Surface& parent, const THIMemo::Settings& settings)
{
    // Lines wrap at the right edge (no ES_AUTOHSCROLL) and there are no
    // scroll bars. ES_AUTOVSCROLL all the same: without it the control
    // refuses any text, typed or the program's, beyond the lines it shows,
    // and a long conversion would be lost.
    HWND edit = createControl(parent, WS_EX_CLIENTEDGE, L"EDIT", L"",
                              WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_NOHIDESEL, settings.rect,
                              settings.font);
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    return std::make_unique<MemoBox>(edit, settings.colour);
}

// The control's text with CR LF (or a lone CR) as "\n".
std::u16string plainOf(const std::wstring& raw)
{
    std::u16string plain;
    plain.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == L'\r') {
            if (i + 1 < raw.size() && raw[i + 1] == L'\n')
                ++i;
            plain += u'\n';
        } else {
            plain += static_cast<char16_t>(raw[i]);
        }
    }
    return plain;
}

std::wstring rawOf(std::u16string_view plain)
{
    std::wstring raw;
    raw.reserve(plain.size() + plain.size() / 16);
    for (char16_t c : plain) {
        if (c == u'\n')
            raw += L"\r\n";
        else
            raw += static_cast<wchar_t>(c);
    }
    return raw;
}

// A place in the control's text as a place in the plain one, and back.
int plainPlace(const std::wstring& raw, int place)
{
    int plain = 0;
    for (int i = 0; i < place && i < static_cast<int>(raw.size()); ++i)
        if (!(raw[static_cast<std::size_t>(i)] == L'\n' && i > 0 && raw[static_cast<std::size_t>(i) - 1] == L'\r'))
            ++plain;
    return plain;
}

int rawPlace(const std::wstring& raw, int place)
{
    int i = 0;
    for (int plain = 0; plain < place && i < static_cast<int>(raw.size()); ++plain) {
        if (raw[static_cast<std::size_t>(i)] == L'\r' && i + 1 < static_cast<int>(raw.size())
            && raw[static_cast<std::size_t>(i) + 1] == L'\n')
            ++i;
        ++i;
    }
    return i;
}

} // namespace

std::u16string MemoBox::text() const
{
    return plainOf(windowText(edit));
}

void MemoBox::setText(const std::u16string& text)
{
    changes_.byProgram([&] { SetWindowTextW(edit, rawOf(text).c_str()); });
}

void MemoBox::append(const std::u16string& text)
{
    changes_.byProgram([&] {
        DWORD start = 0, end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const int length = GetWindowTextLengthW(edit);
        SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(length), static_cast<LPARAM>(length));
        const std::wstring added = rawOf(text);
        SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
        SendMessageW(edit, EM_SETSEL, start, end);
    });
}

int MemoBox::caret() const
{
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return plainPlace(windowText(edit), static_cast<int>(end));
}

void MemoBox::setCaret(int caret)
{
    const int place = rawPlace(windowText(edit), caret);
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(place), static_cast<LPARAM>(place));
}

std::unique_ptr<MemoControl> makeMemo(const Surface& on, const THIMemo::Settings& settings, THIMemo& element)
{
    auto control = makeMemo(on, settings);
    control->attachTo(element);
    return control;
}

} // namespace ui::win32
