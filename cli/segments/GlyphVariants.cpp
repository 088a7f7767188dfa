#include "cli/segments/Glyphs.h"

#include <array>

namespace codes::glyphs {

namespace {

// clang-format off
constexpr std::array seven = std::to_array<GlyphShape>({
    {U'6', "C D E F G"},   // without its top bar
    {U'7', "A B C F"},     // with its upper left bar
    {U'9', "A B C F G"},   // without its bottom bar
    {U'B', "A B C D E F G"}, // as the 8
    {U'D', "A B C D E F"},   // as the 0
    {U'N', "A B C E F"},     // an arch
    {U'R', "A B C E F G"},   // as the A
    {U'a', "A B C D E G"},   // with its top bar
});

constexpr std::array alphanumeric = std::to_array<GlyphShape>({
    {U'0', "A B C D E F"}, // not slashed
    {U'1', "B C"},         // without its flag
    {U'5', "A C D F G1 G2"},
    {U'6', "C D E F G1 G2"},
    {U'7', "A B C F"},
    {U'9', "A B C F G1 G2"},
    {U'3', "A B C D G2"},  // its middle bar from the right only
    {U'7', "A J L"},       // its stem a diagonal and a vertical
});
// clang-format on

} // namespace

std::span<const GlyphShape> sevenSegmentVariants()
{
    return seven;
}

std::span<const GlyphShape> alphanumericVariants()
{
    return alphanumeric;
}

} // namespace codes::glyphs
