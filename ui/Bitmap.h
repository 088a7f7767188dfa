#pragma once

#include "ui/Shape.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ui {

// A picture from the program's bitmap resources, as a realisation loaded it.
// A realisation hands out one object per distinct content, so that a shape is
// cut once for every picture that shows the same pixels.
class Bitmap {
public:
    Bitmap(int width, int height) : width_(width), height_(height) {}
    virtual ~Bitmap() = default;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Cut from the pixels on first use, then kept.
    const Shape& shape() const
    {
        if (!shape_)
            shape_ = Shape::of(pixels(), width_, height_);
        return *shape_;
    }

protected:
    // The colours as 0xRRGGBB, top row first; read once, for the shape.
    virtual std::vector<std::uint32_t> pixels() const = 0;

private:
    int width_;
    int height_;
    mutable std::optional<Shape> shape_;
};

} // namespace ui
