#pragma once

#include "ui/Bitmap.h"
#include "ui/web/Dom.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui::web {

// A picture held twice as an offscreen canvas: whole, and with only the
// pixels of its shape (the rest transparent), for shaped drawing.
class PageBitmap final : public Bitmap {
public:
    PageBitmap(int width, int height, std::vector<std::uint32_t> pixels);

    // The canvas to draw from.
    const val& canvas(bool shaped) const;

protected:
    std::vector<std::uint32_t> pixels() const override { return pixels_; }

private:
    std::vector<std::uint32_t> pixels_;
    val whole_;
    mutable val shaped_ = val::undefined();
};

// A 32-bit uncompressed BMP file's pixels, top row first; null when the
// bytes are not one.
std::shared_ptr<PageBitmap> readBmp(const std::vector<unsigned char>& bytes);

} // namespace ui::web
