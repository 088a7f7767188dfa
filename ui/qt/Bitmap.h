#pragma once

#include <QPixmap>
#include <string>

namespace ui::qt {

// The bitmap resource of that name ("BITMAP16"), a null pixmap when the
// program has none.
QPixmap bitmapResource(const std::string& name);

} // namespace ui::qt
