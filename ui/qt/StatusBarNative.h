/*
 * Holds the label by a guarded pointer, which becomes null if the parent window deletes it first.
 */
#pragma once

#include "ui/StatusBar.h"

#include <QLabel>
#include <QPointer>

namespace ui {

struct THIStatusBar::Native {
    QPointer<QLabel> bar;
};

} // namespace ui
