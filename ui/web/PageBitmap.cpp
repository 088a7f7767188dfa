/*
 * Decodes BMP files and packs them onto one offscreen canvas that the pictures share. Each file
 * goes through readBmp, the sizes of those accepted go to layOutSheet, and the pixels are written
 * into one RGBA buffer at the slots it returns. The buffer crosses to JavaScript in a single call,
 * after which each picture is told its sheet and slot. Until then a picture's sheet is undefined.
 */
#include "ui/web/PageBitmap.h"

#include "ui/web/SheetLayout.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

namespace ui::web {

namespace {

// A canvas off the page's document (one there costs more to make) holding
// the RGBA pixels, width * height of them, top row first.
// clang-format off
EM_JS(EM_VAL, make_sheet, (const unsigned char* rgba, int width, int height), {
    const sheet = new OffscreenCanvas(width, height);
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    sheet.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
    return Emval.toHandle(sheet);
});
// clang-format on

std::uint32_t little(const std::vector<unsigned char>& bytes, std::size_t at, int count)
{
    // Starts from the highest byte, so the lowest address ends up least significant: bytes 34 12
    // give 0x1234. There is no range check here, so callers must keep at + count within the bytes.
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

} // namespace

PageBitmap::PageBitmap(int width, int height, std::vector<std::uint32_t> pixels)
    : Bitmap(width, height), pixels_(std::move(pixels))
{
}

void PageBitmap::placeOn(std::shared_ptr<const val> sheet, Point at)
{
    sheet_ = std::move(sheet);
    at_ = at;
}

std::shared_ptr<PageBitmap> readBmp(const std::vector<unsigned char>& bytes)
{
    // The 54 bytes cover each header field read below.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        return nullptr;
    const std::uint32_t offset = little(bytes, 10, 4);
    const int width = static_cast<std::int32_t>(little(bytes, 18, 4));
    const int storedHeight = static_cast<std::int32_t>(little(bytes, 22, 4));
    const int bits = static_cast<int>(little(bytes, 28, 2));
    const int height = storedHeight < 0 ? -storedHeight : storedHeight;
    if (bits != 32 || little(bytes, 30, 4) != 0 || width <= 0 || height == 0
        || offset + static_cast<std::size_t>(width) * height * 4 > bytes.size())
        return nullptr;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        // Rows are stored bottom first unless the height is negative.
        const int y = storedHeight > 0 ? height - 1 - row : row;
        // Three bytes are read of each four: stored blue, green, red, they come out as 0xRRGGBB,
        // and the fourth is ignored. With height 3 and bottom-first rows, stored row 0 lands in y
        // 2.
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] =
                little(bytes, offset + (static_cast<std::size_t>(row) * width + x) * 4, 3);
    }
    return std::make_shared<PageBitmap>(width, height, std::move(pixels));
}

std::map<std::string, std::shared_ptr<PageBitmap>>
loadPictures(const std::map<std::string, std::vector<unsigned char>>& files)
{
    std::map<std::string, std::shared_ptr<PageBitmap>> pictures;
    // These pointers stay valid as the map's shared pointers own the pictures. placed, sizes and
    // the layout's slots go by the same index.
    std::vector<PageBitmap*> placed;
    std::vector<Size> sizes;
    for (const auto& [name, bytes] : files)
        if (auto picture = readBmp(bytes)) {
            placed.push_back(picture.get());
            sizes.push_back({picture->width(), picture->height()});
            pictures.emplace(name, std::move(picture));
        }
    if (placed.empty())
        return pictures;
    const SheetLayout layout = layOutSheet(sizes);
    const int width = layout.size.width;
    const int height = layout.size.height;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4); // transparent
    // Turns 0xRRGGBB into opaque RGBA bytes: 0x112233 becomes 11 22 33 FF.
    const auto put = [&](int x, int y, std::uint32_t colour) {
        unsigned char* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        pixel[0] = colour >> 16 & 0xFF;
        pixel[1] = colour >> 8 & 0xFF;
        pixel[2] = colour & 0xFF;
        pixel[3] = 0xFF;
    };
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PageBitmap& picture = *placed[i];
        const Point slot = layout.slots[i];
        const auto colour = [&picture](int x, int y) {
            return picture.colours()[static_cast<std::size_t>(y) * picture.width() + x];
        };
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                put(slot.x + x, slot.y + y, colour(x, y));
        // A run's right end is exclusive. The shape starts one picture height below the slot,
        // matching origin(true): a picture 20 high at y 40 has its shape from y 60, so a slot
        // needs twice the picture's height.
        for (const ShapeRun& run : picture.shape().runs())
            for (int x = run.left; x < run.right; ++x)
                put(slot.x + x, slot.y + picture.height() + run.y, colour(x, run.y));
    }
    // The pixels are drawn onto the canvas within this call, so the buffer may go afterwards. The
    // canvas handle is released with the last picture holding it.
    auto sheet = std::make_shared<const val>(val::take_ownership(make_sheet(rgba.data(), width, height)));
    for (std::size_t i = 0; i < placed.size(); ++i)
        placed[i]->placeOn(sheet, layout.slots[i]);
    return pictures;
}

} // namespace ui::web
