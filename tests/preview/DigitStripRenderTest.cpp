// The sixteen digit cells as they look: drawn in memory and read back pixel
// by pixel at the middle of every segment.
#include "preview/DigitCell.h"
#include "support/FakeWindow.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using preview::DigitCell;

// Segment codes of the characters 0123456789AbCdEF.
constexpr std::array<int, 16> hexDigitCodes{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07,
                                            0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71};

// Where segments A to H stand in a cell.
const std::array<ui::Rect, 8> segmentPlaces{{
    {9, 4, 19, 5},   // A
    {27, 9, 5, 17},  // B
    {27, 32, 5, 17}, // C
    {9, 49, 19, 5},  // D
    {5, 32, 5, 17},  // E
    {5, 9, 5, 17},   // F
    {9, 26, 19, 5},  // G
    {32, 52, 4, 4},  // H
}};

ui::Point middleOf(const ui::Rect& rect)
{
    return {rect.left + rect.width / 2, rect.top + rect.height / 2};
}

constexpr std::uint32_t green = 0x00FF22;
constexpr std::uint32_t black = 0x000000;

ui::Point cellCorner(int cell)
{
    return {309 + 40 * (cell - 1), 163};
}

// Segment k of the cell, in the window.
ui::Rect placeIn(int cell, int k)
{
    const ui::Rect& place = segmentPlaces[static_cast<std::size_t>(k)];
    return {cellCorner(cell).x + place.left, cellCorner(cell).y + place.top, place.width, place.height};
}

struct Strip {
    const char* what;
    std::array<int, 16> codes;
};

void PrintTo(const Strip& strip, std::ostream* out)
{
    *out << strip.what;
}

class DigitStrip : public testing_support::FakeWindowFixture, public testing::WithParamInterface<Strip> {};

TEST_P(DigitStrip, ShowsEachSegmentGreenWhereLitAndBlackWhereNot)
{
    std::vector<rt::THIMultiElement*> hosts;
    for (int c = 1; c <= DigitCell::cells; ++c) {
        auto& host = rt::makeHost<DigitCell>(scheme, c - 1);
        host.install<DigitCell>(surface, c);
        hosts.push_back(&host);
    }
    start();

    const ui::fake::Picture before = window.paint();
    for (int c = 1; c <= DigitCell::cells; ++c)
        hosts[c - 1]->in(0)(rt::TData(GetParam().codes[c - 1]));
    const ui::fake::Picture image = window.paint();

    for (int c = 1; c <= DigitCell::cells; ++c) {
        for (int k = 0; k < DigitCell::segments; ++k)
            EXPECT_EQ(before.pixel(middleOf(placeIn(c, k))), black) << "before, cell " << c;
    }
    for (int c = 1; c <= DigitCell::cells; ++c) {
        for (int k = 0; k < DigitCell::segments; ++k) {
            const bool lit = (GetParam().codes[c - 1] >> k) & 1;
            const ui::Rect place = placeIn(c, k);
            const ui::Point middle = middleOf(place);
            const int right = place.left + place.width - 1;
            const int bottom = place.top + place.height - 1;
            EXPECT_EQ(image.pixel(middle), lit ? green : black)
                << "cell " << c << " segment " << static_cast<char>('A' + k);
            if (!lit)
                continue;
            // A lit segment fills its place exactly: its middle row and
            // column are green from edge to edge and black just beyond.
            SCOPED_TRACE(testing::Message() << "cell " << c << " segment " << static_cast<char>('A' + k));
            EXPECT_EQ(image.pixel({place.left, middle.y}), green);
            EXPECT_EQ(image.pixel({right, middle.y}), green);
            EXPECT_EQ(image.pixel({middle.x, place.top}), green);
            EXPECT_EQ(image.pixel({middle.x, bottom}), green);
            EXPECT_EQ(image.pixel({place.left - 1, middle.y}), black);
            EXPECT_EQ(image.pixel({right + 1, middle.y}), black);
            EXPECT_EQ(image.pixel({middle.x, place.top - 1}), black);
            EXPECT_EQ(image.pixel({middle.x, bottom + 1}), black);
        }
        // Between the segments the cell stays black.
        const ui::Point cellAt = cellCorner(c);
        EXPECT_EQ(image.pixel({cellAt.x + 18, cellAt.y + 17}), black) << "cell " << c;
        EXPECT_EQ(image.pixel(cellAt), black) << "cell " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, DigitStrip,
                         testing::Values(Strip{"0123456789AbCdEF", hexDigitCodes},
                                         Strip{"all lit",
                                               {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                                255, 255}}));

} // namespace
