#pragma once

#include "ui/Edit.h"

#include <QLineEdit>
#include <QPointer>

namespace ui {

struct THIEdit::Native final : EditControl {
    explicit Native(QLineEdit* edit) : edit(edit) {}
    ~Native() override { delete edit.data(); }

    std::u16string text() const override { return edit->text().toStdU16String(); }
    // QLineEdit::setText reports textChanged but not textEdited, which is
    // what tells a user's change; the flag lets it past the typing limit.
    void setText(const std::u16string& text) override
    {
        programSetting = true;
        edit->setText(QString::fromStdU16String(text));
        programSetting = false;
    }
    int caret() const override { return edit->cursorPosition(); }
    void setCaret(int caret) override { edit->setCursorPosition(caret); }

    QPointer<QLineEdit> edit;
    bool programSetting = false;
};

} // namespace ui
