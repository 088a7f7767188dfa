#pragma once

#include <cstdint>
#include <vector>

namespace ui {

// One row's stretch of a shape: pixels left to right - 1 of row y.
struct ShapeRun {
    int y = 0;
    int left = 0;
    int right = 0;
    friend bool operator==(const ShapeRun&, const ShapeRun&) = default;
};

// The shape of a picture: every pixel not of the colour of its top left
// pixel, as runs row by row, top row first.
class Shape {
public:
    Shape() = default;
    // pixels: width * height colours, top row first.
    static Shape of(const std::vector<std::uint32_t>& pixels, int width, int height);

    bool contains(int x, int y) const;
    const std::vector<ShapeRun>& runs() const { return runs_; }

private:
    std::vector<ShapeRun> runs_;
    // Where each row's runs begin in runs_; one more entry for the end.
    std::vector<std::size_t> rowStarts_;
};

} // namespace ui
