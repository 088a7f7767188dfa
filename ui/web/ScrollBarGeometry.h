#pragma once

// Where the parts of a drawn scroll bar lie along its length, and which part
// a point along it falls on: two arrows as long as the bar is thick, the
// trough between them, the thumb in the trough as long as the page is of the
// whole range (never shorter than minimumThumb).
namespace ui::web {

enum class ScrollPart { LineUp, PageUp, Thumb, PageDown, LineDown };

struct ScrollBarGeometry {
    static constexpr int minimumThumb = 8;

    int length = 0;    // along the bar
    int thickness = 0; // across it
    int minimum = 0;
    int maximum = 0;
    int page = 1;

    int arrow() const { return thickness * 2 <= length ? thickness : length / 2; }
    int trough() const { return length - 2 * arrow(); }
    int thumbLength() const
    {
        const long long whole = static_cast<long long>(maximum) - minimum + page;
        int thumb = whole > 0 ? static_cast<int>(trough() * static_cast<long long>(page) / whole) : trough();
        if (thumb < minimumThumb)
            thumb = minimumThumb;
        return thumb > trough() ? trough() : thumb;
    }
    // The thumb's start along the bar at that position, to the nearest pixel.
    int thumbStart(int position) const
    {
        const int travel = trough() - thumbLength();
        if (maximum <= minimum || travel <= 0)
            return arrow();
        const long long range = static_cast<long long>(maximum) - minimum;
        return arrow() + static_cast<int>((static_cast<long long>(travel) * (position - minimum) + range / 2) / range);
    }
    // The position whose thumb starts nearest to that point, within the range.
    int positionAt(int thumbStartAt) const
    {
        const int travel = trough() - thumbLength();
        if (maximum <= minimum || travel <= 0)
            return minimum;
        long long offset = thumbStartAt - arrow();
        offset = offset < 0 ? 0 : offset > travel ? travel : offset;
        return minimum + static_cast<int>((offset * (maximum - minimum) + travel / 2) / travel);
    }
    ScrollPart partAt(int along, int position) const
    {
        if (along < arrow())
            return ScrollPart::LineUp;
        if (along >= length - arrow())
            return ScrollPart::LineDown;
        const int start = thumbStart(position);
        if (along < start)
            return ScrollPart::PageUp;
        if (along >= start + thumbLength())
            return ScrollPart::PageDown;
        return ScrollPart::Thumb;
    }
};

} // namespace ui::web
