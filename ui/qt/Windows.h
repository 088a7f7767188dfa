#pragma once

#include <QWidget>

namespace ui::qt {

// Window handles as the scheme passes them around: small integers that name
// a live top-level window.
int registerWindow(QWidget* window);
void unregisterWindow(int handle);
QWidget* windowOfHandle(int handle);

} // namespace ui::qt
