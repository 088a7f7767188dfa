#pragma once

#include "ui/Edit.h"
#include "ui/win32/Windows.h"

namespace ui {

struct THIEdit::Native final : EditControl, win32::ControlHandler {
    Native(HWND edit, Colour colour) : edit(edit), colour_(colour) {}
    ~Native() override;

    std::u16string text() const override;
    // WM_SETTEXT reports EN_CHANGE like a user's edit: guarded.
    void setText(const std::u16string& text) override;
    int caret() const override;
    void setCaret(int caret) override;

    // EN_CHANGE comes from inside the control's handling of the edit; the
    // rules hear of it once the control is done (deferred()).
    void command(WORD code) override;
    void deferred() override;
    HBRUSH colour(HDC dc) override;

    HWND edit;
    THIEdit* owner = nullptr; // told of user edits once set

private:
    Colour colour_;
    bool programEdit_ = false;
    bool reportPending_ = false;
};

} // namespace ui
