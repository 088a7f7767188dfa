#include "resources/BitmapNames.h"

#include <array>
#include <charconv>

namespace resources {

namespace {

// BITMAP0 to BITMAP15: the segment editor's switches, grey then green, each
// run in segment order A to H.
constexpr std::array<std::string_view, 16> editorPictures{
    "editor_bar_horizontal_grey.bmp",  "editor_bar_horizontal_grey.bmp",  "editor_bar_horizontal_grey.bmp",
    "editor_bar_vertical_grey.bmp",    "editor_bar_vertical_grey.bmp",    "editor_bar_vertical_grey.bmp",
    "editor_bar_vertical_grey.bmp",    "editor_dot_grey.bmp",
    "editor_bar_horizontal_green.bmp", "editor_bar_horizontal_green.bmp", "editor_bar_horizontal_green.bmp",
    "editor_bar_vertical_green.bmp",   "editor_bar_vertical_green.bmp",   "editor_bar_vertical_green.bmp",
    "editor_bar_vertical_green.bmp",   "editor_dot_green.bmp",
};

// BITMAP16 onwards: sixteen digit cells of eight segments each, A to H.
constexpr unsigned firstCellPicture = 16;
constexpr unsigned cellPictureCount = 16 * 8;
constexpr std::array<std::string_view, 8> cellSegmentPictures{
    "cell_bar_horizontal.bmp", "cell_bar_vertical.bmp", "cell_bar_vertical.bmp", "cell_bar_horizontal.bmp",
    "cell_bar_vertical.bmp",   "cell_bar_vertical.bmp", "cell_bar_horizontal.bmp", "cell_dot.bmp",
};

} // namespace

std::string_view bitmapFile(std::string_view name)
{
    constexpr std::string_view prefix = "BITMAP";
    if (!name.starts_with(prefix))
        return {};
    const std::string_view digits = name.substr(prefix.size());
    // One spelling per number: no sign, no leading zero.
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0'))
        return {};
    unsigned number = 0; // unsigned: from_chars then takes no sign
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return {};
    if (number < firstCellPicture)
        return editorPictures[number];
    if (number < firstCellPicture + cellPictureCount)
        return cellSegmentPictures[(number - firstCellPicture) % cellSegmentPictures.size()];
    return {};
}

} // namespace resources
