#pragma once

#include <QEvent>
#include <QObject>

namespace testing_support {

// Counts the mouse presses that reach a widget itself: install it as the
// widget's event filter.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

} // namespace testing_support
