/*
 * Turns a picture into runs of non-background pixels and answers hit tests from them. Building
 * records where each row's runs start, so a test searches one row only. A default or rejected
 * shape has no rows and contains nothing.
 */
#include "ui/Shape.h"

#include <algorithm>

namespace ui {

Shape Shape::of(const std::vector<std::uint32_t>& pixels, int width, int height)
{
    Shape shape;
    // Also guards the read of pixels[0] below.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return shape;
    const std::uint32_t background = pixels[0];
    shape.rowStarts_.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        shape.rowStarts_.push_back(shape.runs_.size());
        const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width;) {
            if (row[x] == background) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < width && row[x] != background)
                ++x;
            shape.runs_.push_back({y, left, x});
        }
    }
    // The closing entry lets the last row find its end as the others do.
    shape.rowStarts_.push_back(shape.runs_.size());
    return shape;
}

bool Shape::contains(int x, int y) const
{
    if (y < 0 || static_cast<std::size_t>(y) + 1 >= rowStarts_.size())
        return false;
    const auto first = runs_.begin() + static_cast<std::ptrdiff_t>(rowStarts_[static_cast<std::size_t>(y)]);
    const auto last = runs_.begin() + static_cast<std::ptrdiff_t>(rowStarts_[static_cast<std::size_t>(y) + 1]);
    // The first run that ends beyond x.
    const auto run = std::upper_bound(first, last, x, [](int at, const ShapeRun& r) { return at < r.right; });
    // With runs 1 to 3 and 4 to 5, x = 3 finds the second, whose left 4 is beyond it: outside.
    return run != last && run->left <= x;
}

} // namespace ui
