/*
 * Keeps a real edit field in step with the scheme: program texts are shown silently, while user
 * edits pass the typing limit first and, in Number mode, the number check. The remembered text and
 * carets let a refused or rejected edit be taken back.
 */
#include "ui/Edit.h"

#include "ui/NumberEntry.h"
#include "ui/Text.h"

#include <algorithm>
#include <utility>

namespace ui {

THIEdit::THIEdit(std::unique_ptr<EditControl> control, const Settings& settings)
    : control_(std::move(control)), mode_(settings.mode), typingLimit_(settings.typingLimit)
{
    const std::u16string text = utf16FromUtf8(settings.text);
    showProgramText(text, static_cast<int>(text.size()));
    userCaret_ = control_->caret();
}

THIEdit::~THIEdit() = default;

void THIEdit::setText(const std::string& text)
{
    // A text control ends its text at the first NUL, so code 0 empties it.
    const std::u16string shown = utf16FromCp1251(std::string_view(text).substr(0, text.find('\0')));
    const int caret = control_->caret();
    // A caret still at placedCaret_ was not moved by the user. With the user's caret at 5, showing
    // "ab" puts it at 2, and a later six-character text brings it back to 5.
    if (caret != placedCaret_)
        userCaret_ = caret;
    showProgramText(shown, userCaret_);
}

void THIEdit::showProgramText(const std::u16string& text, int caret)
{
    control_->setText(text);
    placedCaret_ = std::clamp(caret, 0, static_cast<int>(text.size()));
    control_->setCaret(placedCaret_);
    before_ = text;
}

std::optional<TypedText> THIEdit::userTyping(const std::u16string& before, const std::u16string& after, int caret) const
{
    if (typingLimit_ <= 0)
        return TypedText{after, caret};
    return limitTyping(before, after, caret, typingLimit_);
}

void THIEdit::userEdited()
{
    std::u16string text = control_->text();
    int caret = control_->caret();
    const std::optional<TypedText> typed = userTyping(before_, text, caret);
    if (!typed) {
        // Refused: the text goes back, the caret to where the edit began.
        const int grown = static_cast<int>(text.size()) - static_cast<int>(before_.size());
        // Typing x into "123" after the 1 gives "1x23" with the caret at 2; it grew by 1, so the
        // caret returns to 1.
        showProgramText(before_, caret - grown);
        userCaret_ = std::exchange(placedCaret_, -1);
        return;
    }
    if (typed->text != text || typed->caret != caret) {
        text = typed->text;
        caret = typed->caret;
        control_->setText(text);
        control_->setCaret(caret);
    }
    before_ = text;
    userCaret_ = caret;
    // No caret is ever -1, so the next setText takes the control's caret as the user's.
    placedCaret_ = -1;
    if (mode_ == Mode::Text) {
        onChange.fire(rt::TData(cp1251FromUtf16(text)));
        return;
    }
    const NumberEntry entry = readNumberEntry(cp1251FromUtf16(text));
    switch (entry.kind) {
    case NumberEntry::Kind::Accepted:
        lastAccepted_ = text;
        lastAcceptedCaret_ = caret;
        onChange.fire(rt::TData(entry.value));
        break;
    case NumberEntry::Kind::Unfinished:
        // Other unfinished texts stay as typed, and lastAccepted_ keeps the earlier number.
        if (text.empty()) {
            const std::u16string zero(1, u'0');
            showProgramText(zero, userCaret_);
            lastAccepted_ = zero;
            lastAcceptedCaret_ = placedCaret_;
        }
        break;
    case NumberEntry::Kind::Rejected:
        // Set before the text is shown, so later program texts also start from the restored caret.
        userCaret_ = lastAcceptedCaret_;
        showProgramText(lastAccepted_, userCaret_);
        break;
    }
}

} // namespace ui
