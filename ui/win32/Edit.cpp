#include "ui/Edit.h"

#include "ui/win32/EditNative.h"
#include "ui/win32/Style.h"
#include "ui/win32/Surface.h"
#include "ui/win32/Text.h"

namespace ui {

namespace {

DWORD alignmentStyle(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return ES_LEFT;
    case Alignment::Centre:
        return ES_CENTER;
    case Alignment::Right:
        return ES_RIGHT;
    }
    return ES_LEFT;
}

std::unique_ptr<THIEdit::Native> makeField(Surface& parent, const THIEdit::Settings& settings)
{
    // ES_AUTOHSCROLL: without it the control refuses text wider than itself,
    // and the program's texts may be longer than the field.
    HWND edit = win32::createControl(parent, settings.sunkenEdge ? WS_EX_CLIENTEDGE : 0, L"EDIT", L"",
                                     WS_TABSTOP | ES_AUTOHSCROLL | alignmentStyle(settings.alignment), settings.rect,
                                     settings.font);
    // The typing limit is the rules' to keep: the control holds any length.
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    return std::make_unique<THIEdit::Native>(edit, settings.colour);
}

} // namespace

THIEdit::Native::~Native()
{
    win32::detachHandler(edit);
    if (IsWindow(edit))
        DestroyWindow(edit);
}

std::u16string THIEdit::Native::text() const
{
    return win32::utf16(win32::windowText(edit));
}

void THIEdit::Native::setText(const std::u16string& text)
{
    changes_.byProgram([&] { SetWindowTextW(edit, win32::wide(text).c_str()); });
}

int THIEdit::Native::caret() const
{
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end);
}

void THIEdit::Native::setCaret(int caret)
{
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(caret), static_cast<LPARAM>(caret));
}

void THIEdit::Native::command(WORD code)
{
    if (owner)
        changes_.noticed(edit, code);
}

void THIEdit::Native::deferred()
{
    changes_.reported();
    if (owner)
        owner->userEdited();
}

HBRUSH THIEdit::Native::colour(HDC dc)
{
    return win32::textColours(dc, colour_);
}

THIEdit::THIEdit(Surface& parent, const Settings& settings) : THIEdit(makeField(parent, settings), settings)
{
    Native& field = native();
    field.owner = this;
    win32::attachHandler(field.edit, &field);
    win32::setUpEdit(field.edit);
    ShowWindow(field.edit, SW_SHOWNA);
}

THIEdit::Native& THIEdit::native() const
{
    return static_cast<Native&>(*control_);
}

} // namespace ui
