/*
 * Turns the bytes of a 32-bit BMP file into a QImage with the top row first. The header is checked
 * before any pixel is read, and a file that cannot be opened, has an unsuitable header or is too
 * short for its pixels comes out as a null QImage.
 */
#include "ui/qt/BmpImage.h"

#include <QFile>
#include <QtEndian>

namespace ui::qt {

namespace {

template <class T>
T readLittle(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<T>(data.constData() + offset);
}

} // namespace

QImage decodeBmp32(const QByteArray& file, bool keepAlpha)
{
    constexpr qsizetype fileHeader = 14;
    if (file.size() < fileHeader + 40 || file[0] != 'B' || file[1] != 'M')
        return {};
    const auto pixelOffset = readLittle<quint32>(file, 10);
    const auto width = readLittle<qint32>(file, fileHeader + 4);
    const auto height = readLittle<qint32>(file, fileHeader + 8);
    const auto bitCount = readLittle<quint16>(file, fileHeader + 14);
    const auto compression = readLittle<quint32>(file, fileHeader + 16);
    constexpr quint32 rgb = 0, bitfields = 3;
    // The limits also serve the sums below: -height cannot overflow, and the largest picture takes
    // 4096 * 4 * 4096 bytes, 64 MiB.
    if (bitCount != 32 || (compression != rgb && compression != bitfields) || width <= 0 || height == 0 || width > 4096
        || height > 4096 || height < -4096)
        return {};
    const int rows = height < 0 ? -height : height;
    const qsizetype rowBytes = static_cast<qsizetype>(width) * 4;
    // The offset is tested first, so the subtraction cannot go below zero.
    if (pixelOffset > static_cast<quint64>(file.size()) || file.size() - pixelOffset < rowBytes * rows)
        return {};
    QImage image(width, rows, keepAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int row = 0; row < rows; ++row) {
        const int source = height < 0 ? row : rows - 1 - row;
        const char* pixels = file.constData() + pixelOffset + source * rowBytes;
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < width; ++x) {
            // Stored blue first: 10 20 30 40 becomes 0x40302010 with alpha kept, 0xFF302010
            // without. The uchar matters, as a plain char may turn bytes above 127 negative.
            const auto* p = reinterpret_cast<const uchar*>(pixels + 4 * x);
            target[x] = keepAlpha ? qRgba(p[2], p[1], p[0], p[3]) : qRgb(p[2], p[1], p[0]);
        }
    }
    return image;
}

QImage bmpResource(const QString& path, bool keepAlpha)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeBmp32(file.readAll(), keepAlpha);
}

} // namespace ui::qt
