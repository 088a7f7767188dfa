#pragma once

#include "ui/UserEdits.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>
#include <utility>

namespace ui::qt {

// A text control whose user changes reach the rules as ui/UserEdits.h says:
// a key, an input method's text, a drop or a middle-button paste is one
// input; a change from elsewhere (an action of the context menu, which acts
// after the menu event has returned) is reported from the event loop. The
// realisation calls edited() from the control's notification of a change.
template <class TextControl>
class ReportAfter final : public TextControl {
public:
    explicit ReportAfter(QWidget* parent) : TextControl(parent) {}

    void reportTo(std::function<void()> onUserChange) { onUserChange_ = std::move(onUserChange); }
    void edited() { edits_.changed(); }
    template <class Change>
    void byProgram(Change&& change)
    {
        edits_.byProgram(std::forward<Change>(change));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        edits_.duringInput([&] { TextControl::keyPressEvent(event); });
    }
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        edits_.duringInput([&] { TextControl::inputMethodEvent(event); });
    }
    void dropEvent(QDropEvent* event) override
    {
        edits_.duringInput([&] { TextControl::dropEvent(event); });
    }
    // Pastes the selection with the middle button where the system has one.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        edits_.duringInput([&] { TextControl::mouseReleaseEvent(event); });
    }

private:
    std::function<void()> onUserChange_;
    UserEdits edits_{[this] {
                         if (onUserChange_)
                             onUserChange_();
                     },
                     [this] {
                         QMetaObject::invokeMethod(
                             this, [this] { edits_.deferredCame(); }, Qt::QueuedConnection);
                     }};
};

} // namespace ui::qt
