#pragma once

#include "cli/segments/Segments.h"

#include <string_view>

namespace codes {

// How the svg format draws a digit, in picture units: each cell of the
// layout's grid one shape, lit or not, digits apart by a gap (rows of
// digits too), and a label under each digit of a glyph sheet. The generator
// page draws its picture from the same shapes.
namespace cellPicture {

inline constexpr int cellWidth = 16;
inline constexpr int cellHeight = 24;
inline constexpr int gap = 8;
inline constexpr int labelHeight = 16;
inline constexpr std::string_view litColour = "#d40000";
inline constexpr std::string_view unlitColour = "#f4dede";
// A slanted cell's line.
inline constexpr int lineWidth = 4;

enum class ShapeKind { rect, line, circle };

// A rect from (x, y) to (x2, y2); a line from (x, y) to (x2, y2), lineWidth
// wide; a circle around (x, y) of radius r.
struct CellShape {
    ShapeKind kind;
    int x, y, x2, y2, r;
};

// The cell's shape in a digit whose grid starts at (left, top).
constexpr CellShape cellShape(const Cell& cell, int left, int top)
{
    const int x = left + cell.column * cellWidth;
    const int y = top + cell.row * cellHeight;
    switch (cell.stroke) {
    case Stroke::across:
        return {ShapeKind::rect, x, y + 9, x + cellWidth, y + 15, 0};
    case Stroke::down:
        return {ShapeKind::rect, x + 5, y, x + 11, y + cellHeight, 0};
    case Stroke::fall:
        return {ShapeKind::line, x + 2, y + 2, x + cellWidth - 2, y + cellHeight - 2, 0};
    case Stroke::rise:
        return {ShapeKind::line, x + 2, y + cellHeight - 2, x + cellWidth - 2, y + 2, 0};
    case Stroke::point:
        return {ShapeKind::circle, x + cellWidth / 2, y + cellHeight / 2, 0, 0, 4};
    }
    return {};
}

} // namespace cellPicture

} // namespace codes
