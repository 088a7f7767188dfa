#include "preview/DigitCell.h"

#include "runtime/IntToBits.h"
#include "ui/ImgBtn.h"
#include "ui/Panel.h"

#include <stdexcept>

namespace preview {

namespace {

constexpr int firstLeft = 309;
constexpr int top = 163;
constexpr int width = 40;
constexpr int height = 60;
constexpr int firstPicture = 16;

// Segments A to H, bit 0 to bit 7, relative to the cell's panel; each the
// size of its picture.
constexpr std::array<ui::Rect, DigitCell::segments> segmentPlaces{{
    {9, 4, 19, 5},   // A top bar
    {27, 9, 5, 17},  // B upper right
    {27, 32, 5, 17}, // C lower right
    {9, 49, 19, 5},  // D bottom bar
    {5, 32, 5, 17},  // E lower left
    {5, 9, 5, 17},   // F upper left
    {9, 26, 19, 5},  // G middle bar
    {32, 52, 4, 4},  // H decimal point
}};

int checkedCell(int cell)
{
    if (cell < 1 || cell > DigitCell::cells)
        throw std::out_of_range("digit cell " + std::to_string(cell));
    return cell;
}

} // namespace

ui::Rect DigitCell::place(int cell)
{
    return {firstLeft + width * (checkedCell(cell) - 1), top, width, height};
}

std::string DigitCell::pictureName(int cell, int segment)
{
    return "BITMAP" + std::to_string(firstPicture + segments * (checkedCell(cell) - 1) + segment);
}

DigitCell::DigitCell(rt::THIMultiElement& host, ui::Surface& parent, int cell)
    : Container(host), panel_(make<ui::THIPanel>(parent, ui::THIPanel::Settings{place(cell), ui::Colour::Black}))
{
    for (int segment = 0; segment < segments; ++segment)
        pictures_[segment] = &make<ui::THIImgBtn>(
            panel_.surface(), ui::THIImgBtn::Settings{segmentPlaces[segment], pictureName(cell, segment)});
    auto& bitSplitter = make<rt::THIIntToBits>(segments);

    link(outer().onEvent(0), bitSplitter.doBits);
    for (int segment = 0; segment < segments; ++segment)
        link(bitSplitter.onBit(segment), pictures_[segment]->doVisible);
}

} // namespace preview
