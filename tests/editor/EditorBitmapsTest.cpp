#include "ui/fake/FakeToolkit.h"
#include "ui/fake/Picture.h"

#include <gtest/gtest.h>

#include <string>

// Each picture's shape is what is not the colour of its top left pixel: so
// that colour must be the white around the shape and occur nowhere inside it.
TEST(EditorBitmaps, SixteenPicturesOfTheirSizesWhiteAroundGreyOrGreenShapes)
{
    const ui::Size horizontal{66, 21}, upright{21, 66}, dot{18, 19};
    const ui::Size sizes[] = {horizontal, horizontal, horizontal, upright, upright, upright, upright, dot};
    constexpr std::uint32_t white = 0xFFFFFF;
    ui::fake::FakeToolkit toolkit;
    for (int number = 0; number < 16; ++number) {
        const std::string name = "BITMAP" + std::to_string(number);
        SCOPED_TRACE(name);
        const auto& picture = dynamic_cast<const ui::fake::PixelBitmap&>(*toolkit.bitmap(name));
        ASSERT_EQ((ui::Size{picture.width(), picture.height()}), sizes[number % 8]);
        EXPECT_EQ(picture.pixel(0, 0), white);
        // The middle is inside the shape; the shape is one solid piece
        // across its middle row and column.
        const int cx = picture.width() / 2, cy = picture.height() / 2;
        const std::uint32_t middle = picture.pixel(cx, cy);
        const std::uint32_t red = middle >> 16, green = (middle >> 8) & 0xFF, blue = middle & 0xFF;
        if (number < 8)
            EXPECT_TRUE(red == green && green == blue);
        else
            EXPECT_TRUE(green > 150 && red < 100);
        for (int x = 1; x < picture.width() - 1; ++x)
            EXPECT_NE(picture.pixel(x, cy), white) << "x " << x;
        for (int y = 1; y < picture.height() - 1; ++y)
            EXPECT_NE(picture.pixel(cx, y), white) << "y " << y;
        // Pointed ends: the corners are background.
        EXPECT_EQ(picture.pixel(picture.width() - 1, picture.height() - 1), white);
    }
}
