/*
 * Checks the pictures behind the bitmap names, both decoded and as stored files.
 * ui::qt::bitmapResource gives the image for a name, which is compared with shapes written out as
 * pixel sets, and resources::bitmapFile gives the name of the file under :/bitmaps. The first two
 * tests use the images, for shapes and for unknown names; the last two use the files, which ones
 * there are and which bytes they hold.
 */
#include "resources/BitmapNames.h"
#include "ui/qt/Bitmap.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;

struct Shape {
    const char* name;
    QSize size;
    Pixels dark; // (x, y) of the near-black pixels; every other one is green
};

// The pointed ends of a bar along its length: two pixels at each end of the
// outer rows, one at each end of the rows next to them.
Pixels taper(int length, bool upright)
{
    const int last = length - 1;
    Pixels result;
    // The pairs describe a bar lying flat, as position along it and row across it; an upright bar
    // swaps them. For length 19, row 0 is dark at x = 0, 1, 17 and 18, row 1 at 0 and 18, and the
    // middle row 2 nowhere.
    for (auto [along, across] : {std::pair{0, 0},
                                 {1, 0},
                                 {last - 1, 0},
                                 {last, 0},
                                 {0, 1},
                                 {last, 1},
                                 {0, 3},
                                 {last, 3},
                                 {0, 4},
                                 {1, 4},
                                 {last - 1, 4},
                                 {last, 4}})
        result.insert(upright ? std::pair{across, along} : std::pair{along, across});
    return result;
}

const Shape horizontalBar{"horizontal bar", {19, 5}, taper(19, false)};
const Shape verticalBar{"vertical bar", {5, 17}, taper(17, true)};
const Shape dot{"dot", {4, 4}, {{0, 0}, {3, 0}, {0, 3}, {3, 3}}};

// Segments A to H of every cell.
const Shape* const cellShapes[8] = {&horizontalBar, &verticalBar, &verticalBar,   &horizontalBar,
                                    &verticalBar,   &verticalBar, &horizontalBar, &dot};

bool isGreen(QColor colour)
{
    return colour.red() == 0 && colour.green() == 255 && colour.blue() == 34;
}

// Leaves a margin for the dark pixels, while green has to match exactly.
bool isNearBlack(QColor colour)
{
    return colour.red() < 32 && colour.green() < 32 && colour.blue() < 32;
}

TEST(CellBitmaps, EveryCellPictureNameShowsItsSegmentsShape)
{
    for (int number = 16; number <= 143; ++number) {
        const std::string name = "BITMAP" + std::to_string(number);
        // The names run cell by cell, eight segments each: BITMAP16 gives 0, a horizontal bar, and
        // BITMAP143 gives 127 % 8 = 7, the dot.
        const Shape& shape = *cellShapes[(number - 16) % 8];
        SCOPED_TRACE(name + ", " + shape.name);
        const QImage image = ui::qt::bitmapResource(name)->image();
        // Ends the test on a wrong size, since the shape's positions would no longer fit the
        // image.
        ASSERT_EQ(image.size(), shape.size);
        // The fourth byte of a stored pixel is 0; taken as alpha it would make the pixel fully
        // transparent.
        ASSERT_FALSE(image.hasAlphaChannel());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (shape.dark.count({x, y}))
                    EXPECT_TRUE(isNearBlack(colour)) << x << "," << y;
                else
                    EXPECT_TRUE(isGreen(colour)) << x << "," << y;
            }
    }
}

TEST(CellBitmaps, OnlyTheExactNamesOfTheProgramsBitmapsArePictures)
{
    // BITMAP4294967312 is 2^32 + 16, which would pass for 16 if the number were cut to 32 bits.
    for (const char* name : {"BITMAP144", "bitmap16", "BITMAP", "BITMAP016", "BITMAP-0", "BITMAP+16", "BITMAP16 ",
                             "BITMAP4294967312", "XBITMAP16", ""}) {
        SCOPED_TRACE(name);
        // An unknown name still gives an object that can be asked for its width.
        EXPECT_EQ(ui::qt::bitmapResource(name)->width(), 0);
    }
    for (const char* name : {"BITMAP0", "BITMAP15", "BITMAP16", "BITMAP143"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(ui::qt::bitmapResource(name)->width(), 0);
    }
}

// Many names show one picture; the program carries each picture once and
// every one it carries is shown by some name.
TEST(CellBitmaps, EachPictureIsStoredOnce)
{
    std::set<QString> shown;
    for (int number = 0; number <= 143; ++number) {
        const std::string_view file = resources::bitmapFile("BITMAP" + std::to_string(number));
        ASSERT_FALSE(file.empty()) << number;
        shown.insert(QString::fromLatin1(file.data(), qsizetype(file.size())));
    }
    const QStringList stored = QDir(QStringLiteral(":/bitmaps")).entryList(QDir::Files);
    // Equal sets rule out both a name without a file and a file without a name.
    EXPECT_EQ(std::set<QString>(stored.begin(), stored.end()), shown);
    EXPECT_EQ(stored.size(), 9);
}

// The stored files themselves: uncompressed 32 bits per pixel with the
// fourth byte of every pixel 0.
TEST(CellBitmaps, AreStoredAs32BitsPerPixelWithTheFourthByte0)
{
    // One name for each shape: 16, 17 and 23 are segments A, B and H of the first cell.
    for (const char* name : {"BITMAP16", "BITMAP17", "BITMAP23"}) {
        SCOPED_TRACE(name);
        const std::string_view stored = resources::bitmapFile(name);
        QFile file(QStringLiteral(":/bitmaps/") + QString::fromLatin1(stored.data(), qsizetype(stored.size())));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_GE(bytes.size(), 54);
        ASSERT_EQ(bytes.left(2), QByteArray("BM"));
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        const quint32 pixelsAt = qFromLittleEndian<quint32>(data + 10);
        const qint32 width = qFromLittleEndian<qint32>(data + 18);
        const qint32 height = qFromLittleEndian<qint32>(data + 22);
        EXPECT_EQ(qFromLittleEndian<quint16>(data + 28), 32);
        EXPECT_EQ(qFromLittleEndian<quint32>(data + 30), 0u); // no compression, no bit fields
        // Rows of 4-byte pixels need no padding, so a 19 by 5 bar takes 4 * 19 * 5 = 380 bytes
        // from pixelsAt on. A bitmap stored from the top row down has a negative height, hence
        // abs.
        ASSERT_EQ(static_cast<qint64>(bytes.size()), pixelsAt + 4LL * width * std::abs(height));
        for (qint64 at = pixelsAt + 3; at < bytes.size(); at += 4)
            ASSERT_EQ(bytes[at], 0) << "at byte " << at;
    }
}

} // namespace
