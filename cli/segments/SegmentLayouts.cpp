// The segment layouts, one row each: adding an indicator is adding its row
// here (and its glyphs, unless it draws those of another row).

#include "cli/segments/Glyphs.h"
#include "cli/segments/SegmentMoves.h"
#include "cli/segments/Segments.h"

namespace codes {

namespace {

template <std::size_t count>
constexpr std::array<Cell, count> cellsNamed(std::span<const std::string_view> names, const NamedCell (&named)[count])
{
    std::array<Cell, count> cells{};
    for (std::size_t i = 0; i < count; ++i)
        cells[i] = {named[i].row, named[i].column, named[i].stroke, segmentsNamed(names, named[i].segments)};
    return cells;
}

// The row completed with what its picture gives: the count, the grid, the
// turned and mirrored images.
constexpr SegmentLayout laidOut(SegmentLayout layout)
{
    layout.count = static_cast<int>(layout.names.size()) - 1;
    for (const Cell& cell : layout.cells) {
        layout.gridRows = std::max(layout.gridRows, cell.row + 1);
        layout.gridColumns = std::max(layout.gridColumns, cell.column + 1);
    }
    layout.turned = segmentImages(layout.cells, layout.point(), Move::Rotate180);
    layout.mirrored = segmentImages(layout.cells, layout.point(), Move::Mirror);
    return layout;
}

using Stroke::across, Stroke::down, Stroke::fall, Stroke::rise, Stroke::point;

constexpr std::string_view names7[] = {"A", "B", "C", "D", "E", "F", "G", "H"};

constexpr std::string_view drawing7[] = {R"(  --A--
 |     |
 F     B
 |     |
  --G--
 |     |
 E     C
 |     |
  --D--  H (the point)
)"};

// clang-format off
constexpr auto cells7 = cellsNamed(names7, {
    {0, 1, across, "A"}, {1, 2, down, "B"}, {3, 2, down, "C"}, {4, 1, across, "D"},
    {3, 0, down, "E"}, {1, 0, down, "F"}, {2, 1, across, "G"}, {4, 3, point, "H"},
});

// As the Linux kernel's 14-segment map names them: H, I and J along the top
// half from the left, K, L and M along the bottom half.
constexpr std::string_view names14[] = {"A", "B", "C", "D", "E", "F", "G1", "G2",
                                        "H", "I", "J", "K", "L", "M", "DP"};

// The middle of the alphanumeric drawings, between the top and bottom bars.
constexpr std::string_view alphanumericMiddle = R"( |\   |   /|
 F H  I  J B
 |  \ | /  |
  -G1-- -G2-
 |  / | \  |
 E K  L  M C
 |/   |   \|
)";

constexpr std::string_view drawing14[] = {"  ----A----\n", alphanumericMiddle, "  ----D----  DP\n"};

constexpr std::string_view names16[] = {"A1", "A2", "B", "C", "D1", "D2", "E", "F", "G1",
                                        "G2", "H", "I", "J", "K", "L", "M", "DP"};

constexpr std::string_view drawing16[] = {"  -A1-- -A2-\n", alphanumericMiddle, "  -D1-- -D2-  DP\n"};
// clang-format on

// The picture of 14 and 16 segments alike: the halves of the top and bottom
// bars are the whole bars on 14.
// clang-format off
constexpr NamedCell alphanumericCells[] = {
    {0, 1, across, "A1"}, {0, 2, across, "A1 A2"}, {0, 3, across, "A2"}, {1, 4, down, "B"}, {3, 4, down, "C"},
    {4, 1, across, "D1"}, {4, 2, across, "D1 D2"}, {4, 3, across, "D2"}, {3, 0, down, "E"}, {1, 0, down, "F"},
    {2, 1, across, "G1"}, {2, 2, across, "G1 G2"}, {2, 3, across, "G2"}, {1, 1, fall, "H"}, {1, 2, down, "I"},
    {1, 3, rise, "J"}, {3, 1, rise, "K"}, {3, 2, down, "L"}, {3, 3, fall, "M"}, {4, 5, point, "DP"},
};
// clang-format on
constexpr auto cells14 = cellsNamed(names14, alphanumericCells);
constexpr auto cells16 = cellsNamed(names16, alphanumericCells);

// clang-format off
constexpr SegmentLayout layouts[] = {
    laidOut({.names = names7, .drawing = drawing7, .cells = cells7, .variants = glyphs::sevenSegmentVariants,
             .windowTables = {"Str1", "Str2"},
             .lettersOrder = "eight distinct letters A to H (the segment of bit 7 first)"}),
    laidOut({.names = names14, .drawing = drawing14, .cells = cells14, .glyphs = glyphs::fourteenSegments,
             .variants = glyphs::alphanumericVariants}),
    laidOut({.names = names16, .drawing = drawing16, .cells = cells16, .glyphs = glyphs::fourteenSegments,
             .redrawn = glyphs::sixteenSegmentsRedrawn, .variants = glyphs::alphanumericVariants}),
};
// clang-format on

} // namespace

std::span<const SegmentLayout> segmentLayouts()
{
    return layouts;
}

const SegmentLayout* segmentLayout(int count)
{
    for (const SegmentLayout& layout : layouts)
        if (layout.count == count)
            return &layout;
    return nullptr;
}

} // namespace codes
