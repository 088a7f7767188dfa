#include "ui/qt/Bitmap.h"

#include "ui/qt/BmpImage.h"

namespace ui::qt {

QPixmap bitmapResource(const std::string& name)
{
    // 32-bit bitmaps whose fourth byte is not alpha: decoded as opaque.
    return QPixmap::fromImage(bmpResource(QStringLiteral(":/bitmaps/") + QString::fromStdString(name), false));
}

} // namespace ui::qt
