#pragma once

#include "ui/Memo.h"
#include "ui/win32/EditChanges.h"
#include "ui/win32/Windows.h"

namespace ui::win32 {

// The control keeps a line break as CR LF; the rules see "\n".
struct MemoBox final : MemoControl, ControlHandler {
    MemoBox(HWND edit, Colour colour) : edit(edit), colour_(colour) {}
    ~MemoBox() override;

    std::u16string text() const override;
    void setText(const std::u16string& text) override;
    void append(const std::u16string& text) override;
    int caret() const override;
    void setCaret(int caret) override;

    void command(WORD code) override;
    void deferred() override;
    HBRUSH colour(HDC dc) override;

    HWND edit;
    THIMemo* owner = nullptr; // told of user edits once set

private:
    Colour colour_;
    EditChanges changes_;
};

} // namespace ui
