#include "ui/qt/Bitmap.h"

#include "resources/BitmapNames.h"
#include "ui/qt/BmpImage.h"

#include <map>

namespace ui::qt {

PictureBitmap::PictureBitmap(QImage image) : Bitmap(image.width(), image.height()), image_(std::move(image)) {}

const QRegion& PictureBitmap::shapeRegion() const
{
    if (!region_) {
        QRegion region;
        std::vector<QRect> rects;
        for (const ShapeRun& run : shape().runs())
            rects.emplace_back(run.left, run.y, run.right - run.left, 1);
        region.setRects(rects.data(), static_cast<int>(rects.size()));
        region_ = region;
    }
    return *region_;
}

std::vector<std::uint32_t> PictureBitmap::pixels() const
{
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()));
    for (int y = 0; y < image_.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            pixels.push_back(row[x] & 0xFFFFFFu);
    }
    return pixels;
}

std::shared_ptr<const PictureBitmap> bitmapResource(const std::string& name)
{
    static std::map<std::string, std::weak_ptr<const PictureBitmap>> loaded;
    // A name the program's table does not know is looked up as it stands,
    // so a program may carry pictures of its own under ":/bitmaps/".
    const std::string_view mapped = resources::bitmapFile(name);
    const std::string file(mapped.empty() ? std::string_view(name) : mapped);
    if (auto shared = loaded[file].lock())
        return shared;
    // 32-bit bitmaps whose fourth byte is not alpha: decoded as opaque.
    QImage image = bmpResource(QStringLiteral(":/bitmaps/") + QString::fromStdString(file), false);
    if (image.format() != QImage::Format_RGB32 && !image.isNull())
        image = image.convertToFormat(QImage::Format_RGB32);
    auto bitmap = std::make_shared<const PictureBitmap>(std::move(image));
    loaded[file] = bitmap;
    return bitmap;
}

} // namespace ui::qt
