#pragma once

#include "ui/Memo.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace ui {

struct THIMemo::Native {
    QPointer<QPlainTextEdit> edit;
    // Set while the scheme edits the text, whose textChanged is not the user's.
    bool programEdit = false;
};

} // namespace ui
