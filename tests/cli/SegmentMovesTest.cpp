/*
 * Checks codes::moved, which turns a digit's code by half a turn or mirrors it, against a table of
 * segment names for digits of 7, 14 and 16 segments. The names become bits through their position
 * in a list, so that order is what ties the table to the codes. The same six rows drive all three
 * tests: exact images, untouched upper bits, and a second move undoing the first.
 */
#include "cli/SegmentMoves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using codes::Move;

// Segment names by bit, in each count's natural order; the point follows.
std::vector<std::string> names(unsigned segments)
{
    if (segments == 14)
        return {"A", "B", "C", "D", "E", "F", "G1", "G2", "H", "I", "J", "K", "L", "M"};
    if (segments == 16)
        return {"A1", "A2", "B", "C", "D1", "D2", "E", "F", "G1", "G2", "H", "I", "J", "K", "L", "M"};
    return {"A", "B", "C", "D", "E", "F", "G"};
}

// The position in names() is the bit number: "G1" of 14 segments stands at index 6 and gives 1u <<
// 6, 0x40. An unknown name fails the test but does not stop it.
std::uint32_t bitOf(unsigned segments, const std::string& name)
{
    const std::vector<std::string> all = names(segments);
    const auto found = std::find(all.begin(), all.end(), name);
    EXPECT_NE(found, all.end()) << name;
    return 1u << (found - all.begin());
}

struct ImageCase {
    unsigned segments;
    Move move;
    // Each segment, and the segment at its place on the moved digit.
    std::vector<std::pair<std::string, std::string>> images;
};

// For example, mirroring seven segments takes B, 0x02, to F, 0x20.
const ImageCase imageCases[] = {
    {7, Move::Rotate180, {{"A", "D"}, {"B", "E"}, {"C", "F"}, {"D", "A"}, {"E", "B"}, {"F", "C"}, {"G", "G"}}},
    {7, Move::Mirror, {{"A", "A"}, {"B", "F"}, {"C", "E"}, {"D", "D"}, {"E", "C"}, {"F", "B"}, {"G", "G"}}},
    {14, Move::Rotate180, {{"A", "D"}, {"B", "E"}, {"C", "F"}, {"D", "A"}, {"E", "B"}, {"F", "C"}, {"G1", "G2"},
                           {"G2", "G1"}, {"H", "M"}, {"I", "L"}, {"J", "K"}, {"K", "J"}, {"L", "I"}, {"M", "H"}}},
    {14, Move::Mirror, {{"A", "A"}, {"B", "F"}, {"C", "E"}, {"D", "D"}, {"E", "C"}, {"F", "B"}, {"G1", "G2"},
                        {"G2", "G1"}, {"H", "J"}, {"I", "I"}, {"J", "H"}, {"K", "M"}, {"L", "L"}, {"M", "K"}}},
    {16, Move::Rotate180, {{"A1", "D2"}, {"A2", "D1"}, {"B", "E"}, {"C", "F"}, {"D1", "A2"}, {"D2", "A1"},
                           {"E", "B"}, {"F", "C"}, {"G1", "G2"}, {"G2", "G1"}, {"H", "M"}, {"I", "L"},
                           {"J", "K"}, {"K", "J"}, {"L", "I"}, {"M", "H"}}},
    {16, Move::Mirror, {{"A1", "A2"}, {"A2", "A1"}, {"B", "F"}, {"C", "E"}, {"D1", "D2"}, {"D2", "D1"},
                        {"E", "C"}, {"F", "B"}, {"G1", "G2"}, {"G2", "G1"}, {"H", "J"}, {"I", "I"},
                        {"J", "H"}, {"K", "M"}, {"L", "L"}, {"M", "K"}}},
};

std::string shown(const ImageCase& c)
{
    return std::to_string(c.segments) + (c.move == Move::Rotate180 ? " segments turned" : " segments mirrored");
}

TEST(SegmentMoves, EachSegmentLandsWhereItLiesOnTheMovedDigit)
{
    for (const ImageCase& c : imageCases) {
        SCOPED_TRACE(shown(c));
        // A segment left out of a row would otherwise go unchecked without a failure.
        ASSERT_EQ(c.images.size(), names(c.segments).size());
        for (const auto& [segment, image] : c.images)
            EXPECT_EQ(codes::moved(bitOf(c.segments, segment), c.segments, c.move), bitOf(c.segments, image))
                << segment;
    }
}

TEST(SegmentMoves, ThePointAndTheBitsAboveTheSegmentsStay)
{
    for (const ImageCase& c : imageCases) {
        SCOPED_TRACE(shown(c));
        // The point is the bit right after the segments, 0x80 for seven of them.
        const std::uint32_t point = 1u << c.segments;
        EXPECT_EQ(codes::moved(point, c.segments, c.move), point);
        EXPECT_EQ(codes::moved(0x80000000u | point, c.segments, c.move), 0x80000000u | point);
    }
}

TEST(SegmentMoves, MovingTwiceGivesBackEveryCode)
{
    for (const ImageCase& c : imageCases) {
        SCOPED_TRACE(shown(c));
        // The bound takes in every mix of segments with and without the point: 256 codes for 7
        // segments, 131072 for 16.
        for (std::uint32_t code = 0; code < (2u << c.segments); ++code)
            ASSERT_EQ(codes::moved(codes::moved(code, c.segments, c.move), c.segments, c.move), code) << code;
    }
}

} // namespace
