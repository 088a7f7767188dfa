#pragma once

#include "ui/Bitmap.h"
#include "ui/web/Dom.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui::web {

// A picture on the page's picture sheet (loadPictures): whole at one place
// of the sheet, and right under it with only the pixels of its shape (the
// rest transparent), for shaped drawing.
class PageBitmap final : public Bitmap {
public:
    PageBitmap(int width, int height, std::vector<std::uint32_t> pixels);

    // The sheet it stands on, undefined for a picture on none.
    const val& sheet() const { return *sheet_; }
    Point origin(bool shaped) const { return {at_.x, at_.y + (shaped ? height() : 0)}; }
    // Whole at that point of the sheet, its shape under it.
    void placeOn(std::shared_ptr<const val> sheet, Point at);
    // As 0xRRGGBB, top row first.
    const std::vector<std::uint32_t>& colours() const { return pixels_; }

protected:
    std::vector<std::uint32_t> pixels() const override { return pixels_; }

private:
    std::vector<std::uint32_t> pixels_;
    std::shared_ptr<const val> sheet_ = std::make_shared<const val>(val::undefined());
    Point at_;
};

// A 32-bit uncompressed BMP file's pixels, top row first; null when the
// bytes are not one.
std::shared_ptr<PageBitmap> readBmp(const std::vector<unsigned char>& bytes);

// The BMP files, decoded and drawn at once on one offscreen canvas, each
// picture whole with its shape below it. Files that are not pictures are
// left out.
std::map<std::string, std::shared_ptr<PageBitmap>>
loadPictures(const std::map<std::string, std::vector<unsigned char>>& files);

} // namespace ui::web
