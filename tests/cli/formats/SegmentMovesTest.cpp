// The turned and mirrored digit, checked against its own picture: a code
// moved must draw what the code's drawing looks like turned or mirrored.

#include "cli/formats/DigitPicture.h"
#include "cli/segments/SegmentMoves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using codes::Code;
using codes::Move;
using codes::SegmentLayout;
using codes::Stroke;

// A digit as text, one character a cell of its body: the stroke of a lit
// cell ('-', '|', '\', '/'), a space for an unlit one. The point, which
// stands beside the body, is left out.
std::vector<std::string> drawing(const SegmentLayout& layout, Code code)
{
    const codes::DigitPicture picture(layout, codes::BitOrder::natural(layout), false);
    std::size_t rows = 0, columns = 0;
    for (const codes::Cell& cell : layout.cells)
        if (cell.stroke != Stroke::point) {
            rows = std::max(rows, static_cast<std::size_t>(cell.row) + 1);
            columns = std::max(columns, static_cast<std::size_t>(cell.column) + 1);
        }
    std::vector<std::string> lines(rows, std::string(columns, ' '));
    for (const codes::Cell& cell : layout.cells) {
        if (cell.stroke == Stroke::point || !picture.lit(code, cell))
            continue;
        const char strokes[] = {'-', '|', '\\', '/'};
        lines[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] =
            strokes[static_cast<std::size_t>(cell.stroke)];
    }
    return lines;
}

// The text turned half a turn (every stroke looks the same upside down) or
// mirrored left to right (the diagonals lean the other way).
std::vector<std::string> movedDrawing(std::vector<std::string> lines, Move move)
{
    for (std::string& line : lines) {
        std::reverse(line.begin(), line.end());
        if (move == Move::Mirror)
            for (char& c : line)
                c = c == '\\' ? '/' : c == '/' ? '\\' : c;
    }
    if (move == Move::Rotate180)
        std::reverse(lines.begin(), lines.end());
    return lines;
}

std::string shown(const SegmentLayout& layout, Move move)
{
    return std::to_string(layout.count) + (move == Move::Rotate180 ? " segments turned" : " segments mirrored");
}

constexpr Move moves[] = {Move::Rotate180, Move::Mirror};

TEST(SegmentMoves, EveryCodeMovedDrawsItsDrawingMoved)
{
    for (const SegmentLayout& layout : codes::segmentLayouts())
        for (const Move move : moves) {
            SCOPED_TRACE(shown(layout, move));
            for (Code code = 0; code < layout.point(); ++code)
                ASSERT_EQ(drawing(layout, codes::moved(code, layout, move)), movedDrawing(drawing(layout, code), move))
                    << "code " << code;
        }
}

TEST(SegmentMoves, ThePointAndTheBitsAboveTheSegmentsStay)
{
    for (const SegmentLayout& layout : codes::segmentLayouts())
        for (const Move move : moves) {
            SCOPED_TRACE(shown(layout, move));
            EXPECT_EQ(codes::moved(layout.point(), layout, move), layout.point());
            EXPECT_EQ(codes::moved(0x80000000u | layout.point(), layout, move), 0x80000000u | layout.point());
            // A segment's code never gains the point.
            for (Code segment = 1; segment < layout.point(); segment <<= 1)
                EXPECT_LT(codes::moved(segment, layout, move), layout.point()) << segment;
        }
}

TEST(SegmentMoves, MovingTwiceGivesBackEveryCode)
{
    for (const SegmentLayout& layout : codes::segmentLayouts())
        for (const Move move : moves) {
            SCOPED_TRACE(shown(layout, move));
            for (Code code = 0; code <= layout.all(); ++code)
                ASSERT_EQ(codes::moved(codes::moved(code, layout, move), layout, move), code) << code;
        }
}

} // namespace
