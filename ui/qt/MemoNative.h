#pragma once

#include "ui/Memo.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace ui {

struct THIMemo::Native final : MemoControl {
    explicit Native(QPlainTextEdit* edit) : edit(edit) {}
    ~Native() override { delete edit.data(); }

    std::u16string text() const override;
    void setText(const std::u16string& text) override;
    void append(const std::u16string& text) override;
    int caret() const override;
    void setCaret(int caret) override;

    QPointer<QPlainTextEdit> edit;
    // Set while the program edits the text, whose textChanged is not the user's.
    bool programEdit = false;
};

} // namespace ui
