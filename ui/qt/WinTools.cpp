#include "ui/WinTools.h"

#include "ui/qt/Windows.h"

#include <QWindow>

namespace ui {

void THIWinTools::stayOnTop(bool on)
{
    QWidget* window = qt::windowOfHandle(handle.value().toInt());
    if (!window)
        return;
    // Through the native window the flag changes in place; QWidget's own
    // setWindowFlag would hide and re-create a visible window.
    if (QWindow* native = window->windowHandle())
        native->setFlag(Qt::WindowStaysOnTopHint, on);
    else
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->raise();
    window->activateWindow();
}

} // namespace ui
