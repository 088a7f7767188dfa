#pragma once

#include <QFont>
#include <QGuiApplication>

namespace ui::qt {

// Makes a text control in its own font, then puts it on its parent. A line
// edit and a plain-text edit lay out a first text while they are made, in the
// application's font, and again in their parent's when they join it; made
// while the application's font is their own, and in it before they join,
// they load no font (and ask fontconfig for no fallbacks) that the window
// never shows. The application's font is back before anything else is made,
// so menus and boxes that use it look as they did.
template <class Control, class Parent>
Control* madeInFont(Parent* parent, const QFont& font)
{
    const QFont application = QGuiApplication::font();
    QGuiApplication::setFont(font);
    auto* control = new Control(nullptr);
    QGuiApplication::setFont(application);
    control->setFont(font);
    control->setParent(parent);
    return control;
}

} // namespace ui::qt
