#pragma once

#include "ui/Edit.h"
#include "ui/UserEdits.h"
#include "ui/win32/Windows.h"

#include <optional>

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
    void showing() override;

    HWND edit;
    THIEdit* owner = nullptr; // told of user edits once set

private:
    // Whether texts and carets are held here rather than given to the
    // control: so while the window has not shown, where nobody sees the many
    // values the rules pass through as the window is built, and each given
    // to the control would cost it a layout of the text.
    bool holding() const;
    void giveText(const std::u16string& text);

    Colour colour_;
    std::optional<std::u16string> heldText_;
    int heldCaret_ = 0;
    // WM_SETTEXT and EM_REPLACESEL send EN_CHANGE like a user's edit; the
    // report comes posted, once the control is done with its message.
    UserEdits changes_{[this] {
                           if (owner)
                               owner->userEdited();
                       },
                       [this] { postDeferred(edit); }};
};

} // namespace ui
