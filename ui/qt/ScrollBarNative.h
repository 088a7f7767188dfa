#pragma once

#include "ui/ScrollBar.h"

#include <QPointer>
#include <QScrollBar>

namespace ui {

struct THIScrollBar::Native final : ScrollBarControl {
    explicit Native(QScrollBar* bar) : bar(bar) {}
    ~Native() override { delete bar.data(); }

    int position() const override { return bar->value(); }
    // actionTriggered, which tells the user's scrolling, is not reported for it.
    void setPosition(int position) override { bar->setValue(position); }

    QPointer<QScrollBar> bar;
};

} // namespace ui
