#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

// Opens the widget's context menu as a right click does and picks one of
// its standard actions by its shown name ("Paste", "Undo", ...). The menu
// pops up and acts after the menu event has returned; the events pending
// after that are delivered before this returns.
inline void pickFromContextMenu(QWidget* widget, const char* name)
{
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* action = nullptr;
    for (QAction* candidate : menu->actions()) {
        if (candidate->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == QLatin1String(name))
            action = candidate;
    }
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    menu->close();
    action->trigger();
    QCoreApplication::processEvents();
}

} // namespace testing_support
