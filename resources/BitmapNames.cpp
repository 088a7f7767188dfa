/*
 * Maps a bitmap resource name to a stored file by its number. One list is included three times
 * with the macros redefined, giving the editor pictures, the cell count and the pictures of one
 * cell. bitmapFile indexes the first table directly and wraps the later numbers around the last.
 */
#include "resources/BitmapNames.h"

#include <iterator>
#include <charconv>

namespace resources {

namespace {

// The pictures in name order, from the list the build also reads.
#define EDITOR_PICTURE(file) file,
#define CELL_COUNT(count)
#define CELL_SEGMENT_PICTURE(file)
constexpr std::string_view editorPictures[]{
#include "resources/BitmapNames.inc"
};
#undef EDITOR_PICTURE
#undef CELL_COUNT
#define EDITOR_PICTURE(file)
#define CELL_COUNT(count) count
constexpr unsigned cellCount{
#include "resources/BitmapNames.inc"
};
#undef CELL_COUNT
#undef CELL_SEGMENT_PICTURE
#define CELL_COUNT(count)
#define CELL_SEGMENT_PICTURE(file) file,
constexpr std::string_view cellSegmentPictures[]{
#include "resources/BitmapNames.inc"
};
#undef EDITOR_PICTURE
#undef CELL_COUNT
#undef CELL_SEGMENT_PICTURE

constexpr unsigned firstCellPicture = std::size(editorPictures);
constexpr unsigned cellPictureCount = cellCount * std::size(cellSegmentPictures);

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
    // A number too large for unsigned sets error, and trailing characters, as in "BITMAP12x",
    // leave end short of the text.
    if (error != std::errc{} || end != digits.data() + digits.size())
        return {};
    if (number < firstCellPicture)
        return editorPictures[number];
    // With 16 editor pictures and 8 per cell, BITMAP25 gives (25 - 16) % 8 = 1, the second segment
    // picture.
    if (number < firstCellPicture + cellPictureCount)
        return cellSegmentPictures[(number - firstCellPicture) % std::size(cellSegmentPictures)];
    return {};
}

} // namespace resources
