#pragma once

#include <QByteArray>
#include <QImage>

namespace ui::qt {

// Decodes an uncompressed 32-bit BMP (BI_RGB or BI_BITFIELDS with the usual
// BGRA masks; bottom-up or top-down). Done here rather than by QImageReader,
// which loads every image-format plugin it has on first use: a measurable
// share of the program's start-up. With keepAlpha false the fourth byte is
// ignored and the image is opaque. A malformed file gives a null image.
QImage decodeBmp32(const QByteArray& file, bool keepAlpha);

// A resource file, decoded as above; a null image if it is missing.
QImage bmpResource(const QString& path, bool keepAlpha);

} // namespace ui::qt
