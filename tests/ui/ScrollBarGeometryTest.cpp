#include "ui/web/ScrollBarGeometry.h"

#include <gtest/gtest.h>

using ui::web::ScrollBarGeometry;
using ui::web::ScrollPart;

namespace {

// The editor's bar: 17 pixels thick, 200 long, positions 0 to 255, a page of 32.
constexpr ScrollBarGeometry editorBar{.length = 200, .thickness = 17, .minimum = 0, .maximum = 255, .page = 32};

} // namespace

TEST(ScrollBarGeometry, PartsAlongTheBar)
{
    // Trough 166 long, thumb 166 * 32 / 288 = 18.
    EXPECT_EQ(editorBar.trough(), 166);
    EXPECT_EQ(editorBar.thumbLength(), 18);
    // clang-format off
    const struct { int along; int position; ScrollPart part; } cases[] = {
        {0, 0, ScrollPart::LineUp}, {16, 0, ScrollPart::LineUp}, {17, 0, ScrollPart::Thumb},
        {34, 0, ScrollPart::Thumb}, {35, 0, ScrollPart::PageDown}, {182, 0, ScrollPart::PageDown},
        {183, 0, ScrollPart::LineDown}, {199, 255, ScrollPart::LineDown},
        {17, 255, ScrollPart::PageUp}, {164, 255, ScrollPart::PageUp}, {165, 255, ScrollPart::Thumb},
        {182, 255, ScrollPart::Thumb},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(editorBar.partAt(c.along, c.position), c.part) << c.along << " at position " << c.position;
}

TEST(ScrollBarGeometry, ThumbAndPositionAgree)
{
    // More positions than pixels: the thumb dragged to any pixel of its
    // travel is drawn at that pixel.
    const int travel = editorBar.trough() - editorBar.thumbLength();
    for (int start = editorBar.arrow(); start <= editorBar.arrow() + travel; ++start)
        EXPECT_EQ(editorBar.thumbStart(editorBar.positionAt(start)), start) << start;
    // More pixels than positions: every position has a thumb place of its own.
    constexpr ScrollBarGeometry fewPositions{.length = 200, .thickness = 17, .minimum = -5, .maximum = 20, .page = 4};
    for (int position = -5; position <= 20; ++position)
        EXPECT_EQ(fewPositions.positionAt(fewPositions.thumbStart(position)), position) << position;
    // Dragged beyond either end, the thumb stops there.
    EXPECT_EQ(editorBar.positionAt(-50), 0);
    EXPECT_EQ(editorBar.positionAt(500), 255);
}

TEST(ScrollBarGeometry, ShortBarsAndSmallPages)
{
    // Arrows share a bar shorter than two of them; the thumb keeps its minimum.
    constexpr ScrollBarGeometry shortBar{.length = 20, .thickness = 17, .minimum = 0, .maximum = 10, .page = 1};
    EXPECT_EQ(shortBar.arrow(), 10);
    EXPECT_EQ(shortBar.trough(), 0);
    EXPECT_EQ(shortBar.thumbLength(), 0);
    constexpr ScrollBarGeometry longRange{.length = 200, .thickness = 17, .minimum = 0, .maximum = 100000, .page = 1};
    EXPECT_EQ(longRange.thumbLength(), ScrollBarGeometry::minimumThumb);
    EXPECT_EQ(longRange.thumbStart(100000), 200 - 17 - ScrollBarGeometry::minimumThumb);
}
