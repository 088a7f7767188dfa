#include "ui/win32/EditNative.h"
#include "ui/win32/Style.h"
#include "ui/win32/Makers.h"
#include "ui/win32/Text.h"

#include <algorithm>

namespace ui::win32 {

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

std::unique_ptr<Field> makeField(const Surface& parent, const THIEdit::Settings& settings)
{
    // ES_AUTOHSCROLL: without it the control refuses text wider than itself,
    // and the program's texts may be longer than the field.
    HWND edit =
        createControl(parent, settings.sunkenEdge ? WS_EX_CLIENTEDGE : 0, L"EDIT", L"",
                      WS_TABSTOP | ES_AUTOHSCROLL | alignmentStyle(settings.alignment), settings.rect, settings.font);
    // The typing limit is the rules' to keep: the control holds any length.
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    return std::make_unique<Field>(edit, settings.colour);
}

} // namespace

bool Field::holding() const
{
    return !IsWindowVisible(GetParent(edit));
}

void Field::giveText(const std::u16string& text)
{
    changes_.byProgram([&] { SetWindowTextW(edit, wide(text).c_str()); });
}

std::u16string Field::text() const
{
    if (heldText_)
        return *heldText_;
    return utf16(windowText(edit));
}

void Field::setText(const std::u16string& text)
{
    if (holding()) {
        // As the control does with a new text, the caret goes to its start.
        heldText_ = text;
        heldCaret_ = 0;
        return;
    }
    giveText(text);
}

void Field::showing()
{
    if (!heldText_)
        return;
    giveText(*heldText_);
    heldText_.reset();
    setCaret(heldCaret_);
}

int Field::caret() const
{
    if (heldText_)
        return heldCaret_;
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end);
}

void Field::setCaret(int caret)
{
    if (heldText_) {
        heldCaret_ = std::clamp(caret, 0, static_cast<int>(heldText_->size()));
        return;
    }
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(caret), static_cast<LPARAM>(caret));
}

std::unique_ptr<EditControl> makeEdit(const Surface& on, const THIEdit::Settings& settings, THIEdit& element)
{
    auto control = makeField(on, settings);
    control->attachTo(element);
    return control;
}

} // namespace ui::win32
