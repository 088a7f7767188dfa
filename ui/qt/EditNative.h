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
    // Where the user left the caret. The program's texts put it back there
    // (or at their end when shorter), so a short text the program shows in
    // passing does not move it for good.
    int userCaret = 0;
    bool programSetting = false;
    // Number mode: what a rejected entry goes back to.
    QString lastAccepted;
    int lastAcceptedCaret = 0;
};

} // namespace ui
