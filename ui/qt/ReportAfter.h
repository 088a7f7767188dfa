#pragma once

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <functional>
#include <utility>

namespace ui::qt {

// A text control that reports a user's change once the toolkit has finished
// with it: the rules, and a chain that sets this control's text again, then
// run after the toolkit's own change notifications, not in the middle of
// them. The realisation calls edited() from the control's notification of a
// user's change.
template <class TextControl>
class ReportAfter final : public TextControl {
public:
    explicit ReportAfter(QWidget* parent) : TextControl(parent) {}

    void reportTo(std::function<void()> onUserChange) { onUserChange_ = std::move(onUserChange); }

    void edited()
    {
        if (handling_) {
            edited_ = true;
            return;
        }
        // An edit from outside the handlers below, such as an action of the
        // context menu, which pops up and acts after the menu event has
        // returned.
        QMetaObject::invokeMethod(this, [this] { report(); }, Qt::QueuedConnection);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { reportAfter([&] { TextControl::keyPressEvent(event); }); }
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        reportAfter([&] { TextControl::inputMethodEvent(event); });
    }
    void dropEvent(QDropEvent* event) override { reportAfter([&] { TextControl::dropEvent(event); }); }
    // Pastes the selection with the middle button where the system has one.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        reportAfter([&] { TextControl::mouseReleaseEvent(event); });
    }

private:
    template <class Handle>
    void reportAfter(Handle handle)
    {
        edited_ = false;
        {
            QScopedValueRollback inside(handling_, true);
            handle();
        }
        if (std::exchange(edited_, false))
            report();
    }

    void report()
    {
        if (onUserChange_)
            onUserChange_();
    }

    std::function<void()> onUserChange_;
    bool handling_ = false;
    bool edited_ = false;
};

} // namespace ui::qt
