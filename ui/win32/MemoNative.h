#pragma once

#include "ui/Memo.h"
#include "ui/win32/EditBox.h"

namespace ui::win32 {

// The control keeps a line break as CR LF; the rules see "\n".
struct MemoBox final : MemoControl, EditBox<THIMemo> {
    using EditBox::EditBox;

    std::u16string text() const override;
    void setText(const std::u16string& text) override;
    void append(const std::u16string& text) override;
    int caret() const override;
    void setCaret(int caret) override;
};

} // namespace ui
