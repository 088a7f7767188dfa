/*
 * Reads 32-bit BMP files into 0xRRGGBB pixels and paints a window's scene into an array of them.
 * Fills and bitmaps reach the array only through set(), which drops what lies outside, so neither
 * has to clip its place first; texts are only noted down.
 */
#include "ui/fake/Picture.h"

#include <fstream>
#include <iterator>

namespace ui::fake {

namespace {

std::uint32_t little(const std::vector<unsigned char>& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    // From the last byte to the first: 34 12 gives 0x12, then 0x1234. The caller has to know that
    // all the bytes are there.
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

} // namespace

std::shared_ptr<PixelBitmap> readBmpFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that cannot be opened yields no bytes and stops at the size test, which also has to
    // come before the reads at fixed offsets.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M' || little(bytes, 28, 2) != 32)
        return nullptr;
    const std::size_t data = little(bytes, 10, 4);
    const int width = static_cast<int>(little(bytes, 18, 4));
    const auto signedHeight = static_cast<std::int32_t>(little(bytes, 22, 4));
    const int height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (width <= 0 || data + std::size_t(width) * height * 4 > bytes.size())
        return nullptr;
    std::vector<std::uint32_t> pixels(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const int stored = signedHeight < 0 ? y : height - 1 - y; // bottom-up unless the height is negative
        // Three of the four bytes, blue first: 10 20 30 becomes 0x302010, and the fourth is left
        // out.
        for (int x = 0; x < width; ++x)
            pixels[std::size_t(y) * width + x] = little(bytes, data + (std::size_t(stored) * width + x) * 4, 3);
    }
    return std::make_shared<PixelBitmap>(width, height, std::move(pixels));
}

std::uint32_t rgbOf(Colour colour)
{
    switch (colour) {
    case Colour::ButtonFace:
        return 0xF0F0F0;
    case Colour::Window:
    case Colour::ButtonHighlight:
        return 0xFFFFFF;
    case Colour::Black:
        return 0x000000;
    }
    return 0;
}

void Picture::set(int x, int y, std::uint32_t rgb)
{
    // Without the test of x, a pixel at 10, 0 in a picture 10 wide would land at 0, 1.
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[static_cast<std::size_t>(y * width_ + x)] = rgb;
}

void Picture::fill(const Rect& place, Colour colour)
{
    for (int y = place.top; y < place.top + place.height; ++y)
        for (int x = place.left; x < place.left + place.width; ++x)
            set(x, y, rgbOf(colour));
}

void Picture::text(const Rect& place, const std::u16string& text, const Font&, Alignment)
{
    texts_.push_back({place, text});
}

void Picture::bitmap(const Bitmap& bitmap, Point at, Size part, bool shaped)
{
    // Throws std::bad_cast for a bitmap that is not a PixelBitmap.
    const auto& pixels = dynamic_cast<const PixelBitmap&>(bitmap);
    for (int y = 0; y < part.height && y < bitmap.height(); ++y)
        for (int x = 0; x < part.width && x < bitmap.width(); ++x)
            if (!shaped || bitmap.shape().contains(x, y))
                set(at.x + x, at.y + y, pixels.pixel(x, y));
}

} // namespace ui::fake
