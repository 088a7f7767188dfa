#include "ui/qt/Bitmap.h"

namespace ui::qt {

QPixmap bitmapResource(const std::string& name)
{
    // Stored without a file suffix: the reader tells the format by content.
    return QPixmap(QStringLiteral(":/bitmaps/") + QString::fromStdString(name));
}

} // namespace ui::qt
