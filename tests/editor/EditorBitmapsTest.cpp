#include "ui/qt/Bitmap.h"

#include <QImage>
#include <gtest/gtest.h>

// Each picture's shape is what is not the colour of its top left pixel: so
// that colour must be the white around the shape and occur nowhere inside it.
TEST(EditorBitmaps, SixteenPicturesOfTheirSizesWhiteAroundGreyOrGreenShapes)
{
    struct Expected {
        QSize size;
        bool green;
    };
    const QSize horizontal(66, 21), upright(21, 66), dot(18, 19);
    const QSize sizes[] = {horizontal, horizontal, horizontal, upright, upright, upright, upright, dot};
    for (int number = 0; number < 16; ++number) {
        const QImage picture = ui::qt::bitmapResource("BITMAP" + std::to_string(number))->pixmap().toImage();
        const QString name = QString("BITMAP%1").arg(number);
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_EQ(picture.size(), sizes[number % 8]) << name.toStdString();
        const QColor white(255, 255, 255);
        EXPECT_EQ(picture.pixelColor(0, 0), white) << name.toStdString();
        // The middle is inside the shape; the shape is one solid piece
        // across its middle row and column.
        const int cx = picture.width() / 2, cy = picture.height() / 2;
        const QColor middle = picture.pixelColor(cx, cy);
        if (number < 8)
            EXPECT_TRUE(middle.red() == middle.green() && middle.green() == middle.blue()) << name.toStdString();
        else
            EXPECT_TRUE(middle.green() > 150 && middle.red() < 100) << name.toStdString();
        for (int x = 1; x < picture.width() - 1; ++x)
            EXPECT_NE(picture.pixelColor(x, cy), white) << name.toStdString() << " x " << x;
        for (int y = 1; y < picture.height() - 1; ++y)
            EXPECT_NE(picture.pixelColor(cx, y), white) << name.toStdString() << " y " << y;
        // Pointed ends: the corners are background.
        EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1), white) << name.toStdString();
    }
}
