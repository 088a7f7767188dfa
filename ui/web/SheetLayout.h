#pragma once

#include "ui/Control.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui::web {

// Where the pictures stand on the page's picture sheet. Each picture's slot
// is as wide as the picture and twice as tall: the whole picture on top,
// its shape under it. The slots stand in rows, the tallest first, on a sheet
// about as wide as it is tall: every pixel of the sheet is memory written
// twice before the first frame (in the program and on the canvas), and in a
// single row as tall as the tallest slot, most of the sheet would be empty.
struct SheetLayout {
    Size size;
    std::vector<Point> slots; // each picture's top left corner, in the pictures' order
};

inline SheetLayout layOutSheet(const std::vector<Size>& pictures)
{
    SheetLayout layout;
    layout.slots.resize(pictures.size());
    if (pictures.empty())
        return layout;
    long area = 0;
    int widest = 0;
    for (const Size& picture : pictures) {
        area += 2L * picture.width * picture.height;
        widest = std::max(widest, picture.width);
    }
    layout.size.width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)))));
    // Pictures of one height keep their order. Sorted by insertion: a
    // library sort of a dozen pictures would be kilobytes more of the
    // page's WebAssembly.
    std::vector<std::size_t> tallestFirst;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto at = tallestFirst.end();
        while (at != tallestFirst.begin() && pictures[*(at - 1)].height < pictures[i].height)
            --at;
        tallestFirst.insert(at, i);
    }
    int rowTop = 0;
    int rowHeight = 0;
    int left = 0;
    for (const std::size_t i : tallestFirst) {
        if (left + pictures[i].width > layout.size.width) {
            rowTop += rowHeight;
            rowHeight = 0;
            left = 0;
        }
        layout.slots[i] = {left, rowTop};
        left += pictures[i].width;
        rowHeight = std::max(rowHeight, 2 * pictures[i].height);
    }
    layout.size.height = rowTop + rowHeight;
    return layout;
}

} // namespace ui::web
