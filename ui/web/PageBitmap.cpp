#include "ui/web/PageBitmap.h"

namespace ui::web {

namespace {

std::uint32_t little(const std::vector<unsigned char>& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

// An offscreen canvas with those pixels; transparent where keep says no.
template <typename Keep>
val canvasOf(int width, int height, const std::vector<std::uint32_t>& pixels, Keep keep)
{
    val canvas = document().call<val>("createElement", val("canvas"));
    canvas.set("width", width);
    canvas.set("height", height);
    val context = canvas.call<val>("getContext", val("2d"));
    val image = context.call<val>("createImageData", width, height);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            rgba[4 * i] = pixels[i] >> 16 & 0xFF;
            rgba[4 * i + 1] = pixels[i] >> 8 & 0xFF;
            rgba[4 * i + 2] = pixels[i] & 0xFF;
            rgba[4 * i + 3] = keep(x, y) ? 0xFF : 0;
        }
    image["data"].call<void>("set", val(emscripten::typed_memory_view(rgba.size(), rgba.data())));
    context.call<void>("putImageData", image, 0, 0);
    return canvas;
}

} // namespace

PageBitmap::PageBitmap(int width, int height, std::vector<std::uint32_t> pixels)
    : Bitmap(width, height), pixels_(std::move(pixels)),
      whole_(canvasOf(width, height, pixels_, [](int, int) { return true; }))
{
}

const val& PageBitmap::canvas(bool shaped) const
{
    if (!shaped)
        return whole_;
    if (shaped_.isUndefined())
        shaped_ = canvasOf(width(), height(), pixels_, [this](int x, int y) { return shape().contains(x, y); });
    return shaped_;
}

std::shared_ptr<PageBitmap> readBmp(const std::vector<unsigned char>& bytes)
{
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
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x]
                = little(bytes, offset + (static_cast<std::size_t>(row) * width + x) * 4, 3);
    }
    return std::make_shared<PageBitmap>(width, height, std::move(pixels));
}

} // namespace ui::web
