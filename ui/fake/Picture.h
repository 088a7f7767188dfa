#pragma once

#include "ui/Bitmap.h"
#include "ui/Scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui::fake {

// A picture held as its pixels, 0xRRGGBB, top row first.
class PixelBitmap final : public Bitmap {
public:
    PixelBitmap(int width, int height, std::vector<std::uint32_t> pixels)
        : Bitmap(width, height), pixels_(std::move(pixels))
    {
    }
    std::uint32_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width() + x)]; }

protected:
    std::vector<std::uint32_t> pixels() const override { return pixels_; }

private:
    std::vector<std::uint32_t> pixels_;
};

// An uncompressed 32-bit BMP file's pixels; null when the file is missing or
// is not one.
std::shared_ptr<PixelBitmap> readBmpFile(const std::string& path);

// The colours the fake paints with, 0xRRGGBB.
std::uint32_t rgbOf(Colour colour);

// A window's client area painted in memory: fills and bitmaps as pixels;
// texts are kept as written, in the order painted, for they have no font.
class Picture final : public Painter {
public:
    struct Text {
        Rect place;
        std::u16string text;
    };

    Picture(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height, 0) {}

    void fill(const Rect& place, Colour colour) override;
    void text(const Rect& place, const std::u16string& text, const Font& font, Alignment alignment) override;
    void bitmap(const Bitmap& bitmap, Point at, Size part, bool shaped) override;

    std::uint32_t pixel(Point at) const { return pixels_[static_cast<std::size_t>(at.y * width_ + at.x)]; }
    const std::vector<Text>& texts() const { return texts_; }

private:
    void set(int x, int y, std::uint32_t rgb);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::vector<Text> texts_;
};

} // namespace ui::fake
