#pragma once

#include "ui/Bitmap.h"

#include <QImage>
#include <QRegion>
#include <memory>
#include <optional>
#include <string>

namespace ui::qt {

// A bitmap resource as the scene draws it.
class PictureBitmap final : public Bitmap {
public:
    explicit PictureBitmap(QImage image);

    // Drawn as it is: on the raster engine an image draws as fast as a
    // pixmap, which would be a second copy of its pixels.
    const QImage& image() const { return image_; }
    // The shape, in the bitmap's coordinates: made on first use.
    const QRegion& shapeRegion() const;

protected:
    std::vector<std::uint32_t> pixels() const override;

private:
    QImage image_;
    mutable std::optional<QRegion> region_;
};

// The bitmap resource of that name ("BITMAP16"), one object for every name
// of the same file; an empty bitmap when the program has none.
std::shared_ptr<const PictureBitmap> bitmapResource(const std::string& name);

} // namespace ui::qt
