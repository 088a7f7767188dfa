#pragma once

#include "ui/Edit.h"
#include "ui/win32/EditChanges.h"
#include "ui/win32/Windows.h"

namespace ui {

struct THIEdit::Native final : EditControl, win32::ControlHandler {
    Native(HWND edit, Colour colour) : edit(edit), colour_(colour) {}
    ~Native() override;

    std::u16string text() const override;
    void setText(const std::u16string& text) override;
    int caret() const override;
    void setCaret(int caret) override;

    void command(WORD code) override;
    void deferred() override;
    HBRUSH colour(HDC dc) override;

    HWND edit;
    THIEdit* owner = nullptr; // told of user edits once set

private:
    Colour colour_;
    win32::EditChanges changes_;
};

} // namespace ui
