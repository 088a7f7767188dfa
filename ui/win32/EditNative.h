#pragma once

#include "ui/Edit.h"
#include "ui/win32/EditBox.h"

#include <optional>

namespace ui::win32 {

struct Field final : EditControl, EditBox<THIEdit> {
    using EditBox::EditBox;

    std::u16string text() const override;
    void setText(const std::u16string& text) override;
    int caret() const override;
    void setCaret(int caret) override;

    void showing() override;

private:
    // Whether texts and carets are held here rather than given to the
    // control: so while the window has not shown, where nobody sees the many
    // values the rules pass through as the window is built, and each given
    // to the control would cost it a layout of the text.
    bool holding() const;
    void giveText(const std::u16string& text);

    std::optional<std::u16string> heldText_;
    int heldCaret_ = 0;
};

} // namespace ui
