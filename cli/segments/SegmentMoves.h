#pragma once

#include "cli/segments/Segments.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace codes {

enum class Move { Rotate180, Mirror };

// Where each segment goes when the digit is turned half a turn or mirrored
// left to right, read from its picture: a segment's image is the segment
// whose cells lie where its own cells land (a bar's half, sharing its
// middle cell, lands on the other half). The point has no counterpart on a
// moved digit: it keeps its bit, as do the bits above the segments. Throws
// std::logic_error when a segment's cells land on no segment's (at compile
// time, a build error).
constexpr std::array<std::uint8_t, 32> segmentImages(std::span<const Cell> cells, Code point, Move move)
{
    // The digit's body, the point's column left out.
    int rows = 0, columns = 0;
    for (const Cell& cell : cells)
        if (cell.stroke != Stroke::point) {
            rows = std::max(rows, cell.row + 1);
            columns = std::max(columns, cell.column + 1);
        }
    const auto image = [&](const Cell& cell) {
        Cell moved = cell;
        moved.column = columns - 1 - cell.column;
        if (move == Move::Rotate180)
            moved.row = rows - 1 - cell.row;
        else if (cell.stroke == Stroke::fall || cell.stroke == Stroke::rise)
            moved.stroke = cell.stroke == Stroke::fall ? Stroke::rise : Stroke::fall;
        return moved;
    };
    // The segments lit where a segment's cells land, and the cells each has.
    const auto segmentsAt = [&](const Cell& place) {
        for (const Cell& cell : cells)
            if (cell.row == place.row && cell.column == place.column && cell.stroke == place.stroke)
                return cell.segments;
        return Code{0};
    };
    const auto cellCount = [&](Code segment) {
        int count = 0;
        for (const Cell& cell : cells)
            count += (cell.segments & segment) != 0;
        return count;
    };

    std::array<std::uint8_t, 32> images{};
    for (std::size_t bit = 0; bit < images.size(); ++bit) {
        images[bit] = static_cast<std::uint8_t>(bit);
        const Code segment = Code{1} << bit;
        if (segment >= point)
            continue;
        // Every segment lit on all the landing places, the one with as many
        // cells as the segment.
        Code candidates = ~Code{0};
        for (const Cell& cell : cells)
            if (cell.segments & segment)
                candidates &= segmentsAt(image(cell));
        int found = -1;
        for (std::size_t other = 0; other < 32; ++other)
            if ((candidates >> other & 1) && cellCount(Code{1} << other) == cellCount(segment))
                found = found < 0 ? static_cast<int>(other) : -2;
        if (found < 0)
            throw std::logic_error("a segment's cells land on no one segment's cells");
        images[bit] = static_cast<std::uint8_t>(found);
    }
    return images;
}

// The code with each segment's bit moved to its image's.
Code moved(Code code, const SegmentLayout& layout, Move move);

} // namespace codes
