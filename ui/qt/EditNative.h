#pragma once

#include "ui/Edit.h"

#include <QLineEdit>
#include <QPointer>

namespace ui {

namespace qt {
class TypingLimitValidator;
}

struct THIEdit::Native {
    QPointer<QLineEdit> edit;
    qt::TypingLimitValidator* limit = nullptr; // owned by the edit
    THIEdit::Mode mode = THIEdit::Mode::Text;
    // Number mode: what a rejected entry goes back to.
    QString lastAccepted;
    int lastAcceptedCaret = 0;
};

} // namespace ui
