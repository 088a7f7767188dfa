#pragma once

#include "ui/Edit.h"
#include "ui/win32/EditChanges.h"
#include "ui/win32/Windows.h"

namespace ui::win32 {

struct Field final : EditControl, ControlHandler {
    Field(HWND edit, Colour colour) : edit(edit), colour_(colour) {}
    ~Field() override;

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
    EditChanges changes_;
};

} // namespace ui
