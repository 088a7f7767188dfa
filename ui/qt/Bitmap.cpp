#include "ui/qt/Bitmap.h"

#include "resources/BitmapNames.h"
#include "ui/qt/BmpImage.h"

namespace ui::qt {

QPixmap bitmapResource(const std::string& name)
{
    // A name the program's table does not know is looked up as it stands,
    // so a program may carry pictures of its own under ":/bitmaps/".
    const std::string_view mapped = resources::bitmapFile(name);
    const std::string_view file = mapped.empty() ? std::string_view(name) : mapped;
    // 32-bit bitmaps whose fourth byte is not alpha: decoded as opaque.
    return QPixmap::fromImage(
        bmpResource(QStringLiteral(":/bitmaps/") + QString::fromUtf8(file.data(), qsizetype(file.size())), false));
}

} // namespace ui::qt
