#pragma once

#include <QFont>
#include <QGuiApplication>

namespace ui::qt {

// Makes a text control while the application's font is the control's own.
// A line edit and a plain-text edit lay out a first text while they are made,
// in the application's font, before they take their parent's; made this way
// they load no font (and ask fontconfig for no fallbacks) that the window
// never shows. The application's font is back before anything else is made,
// so menus and boxes that use it look as they did.
template <class Control, class Parent>
Control* madeInFont(Parent* parent, const QFont& font)
{
    const QFont application = QGuiApplication::font();
    QGuiApplication::setFont(font);
    auto* control = new Control(parent);
    QGuiApplication::setFont(application);
    return control;
}

} // namespace ui::qt
