// The built-in 14- and 16-segment glyphs: which characters they hold, which
// of them may look alike, and how the 16-segment drawings follow the
// 14-segment ones.

#include "cli/Glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>

using namespace codes::glyphs;

namespace {

struct Table {
    const char* name;
    std::span<const Glyph> glyphs;
};

const Table tables[] = {{"14 segments", glyphs14()}, {"16 segments", glyphs16()}};

std::string utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Printable ASCII and the Russian alphabet.
std::u32string expectedCharacters()
{
    std::u32string characters;
    for (char32_t c = U' '; c <= U'~'; ++c)
        characters += c;
    characters += U'Ё';
    for (char32_t c = U'А'; c <= U'я'; ++c)
        characters += c;
    characters += U'ё';
    return characters;
}

// Characters drawn alike because they are the same figure: Cyrillic and
// Latin twins, a lower case that is its upper case made small, Ё drawn as Е
// (the two dots have no segments), and the square bracket, which on 14
// segments can only be the figure of C.
constexpr std::u32string_view sameShape[] = {
    U"AА", U"BВв", U"CС[", U"EЕЁ", U"HНн", U"KКк", U"MМм", U"OО", U"PР", U"TТт",
    U"XХxх", U"Ss", U"aа", U"bЬь", U"cс", U"eеё", U"oо", U"pр", U"yу",
    U"Бб", U"Гг", U"Дд", U"Жж", U"Зз", U"Ии", U"Йй", U"Лл", U"Пп", U"Фф",
    U"Цц", U"Чч", U"Шш", U"Щщ", U"Ъъ", U"Ыы", U"Ээ", U"Юю", U"Яя",
};

bool drawnAlikeOnPurpose(char32_t first, char32_t second)
{
    return std::ranges::any_of(sameShape, [&](std::u32string_view group) {
        return group.find(first) != group.npos && group.find(second) != group.npos;
    });
}

} // namespace

TEST(Glyphs, EachTableHoldsEveryCharacterOnceInOrder)
{
    for (const auto& [name, glyphs] : tables) {
        std::u32string characters;
        for (const auto& glyph : glyphs) {
            characters += glyph.character;
            // Only the space lights nothing.
            EXPECT_EQ(glyph.segments == 0, glyph.character == U' ') << name << " " << utf8(glyph.character);
        }
        EXPECT_EQ(characters, expectedCharacters()) << name;
    }
}

TEST(Glyphs, DigitsAndLatinCapitalsAreAllDistinct)
{
    for (const auto& [name, glyphs] : tables) {
        std::set<std::uint32_t> codes;
        for (const auto& glyph : glyphs)
            if ((glyph.character >= U'0' && glyph.character <= U'9') || (glyph.character >= U'A' && glyph.character <= U'Z'))
                codes.insert(glyph.segments);
        EXPECT_EQ(codes.size(), 36u) << name;
    }
}

TEST(Glyphs, OnlyTheSameFigureSharesACode)
{
    for (const auto& [name, glyphs] : tables) {
        for (auto first = glyphs.begin(); first != glyphs.end(); ++first) {
            for (auto second = first + 1; second != glyphs.end(); ++second) {
                if (first->segments == second->segments) {
                    EXPECT_TRUE(drawnAlikeOnPurpose(first->character, second->character))
                        << name << ": " << utf8(first->character) << " and " << utf8(second->character);
                }
            }
        }
    }
}

TEST(Glyphs, SixteenSegmentsSplitTheBarsOfFourteen)
{
    struct Widening {
        std::uint32_t from;
        std::uint32_t to;
    };
    constexpr Widening widenings[] = {
        {seg14::A, seg16::A1 | seg16::A2}, {seg14::B, seg16::B}, {seg14::C, seg16::C},
        {seg14::D, seg16::D1 | seg16::D2}, {seg14::E, seg16::E}, {seg14::F, seg16::F},
        {seg14::G1, seg16::G1}, {seg14::G2, seg16::G2}, {seg14::H, seg16::H},
        {seg14::I, seg16::I}, {seg14::J, seg16::J}, {seg14::K, seg16::K},
        {seg14::L, seg16::L}, {seg14::M, seg16::M}, {seg14::DP, seg16::DP},
    };
    // Drawn with half bars where 14 segments have only whole ones.
    constexpr std::u32string_view redrawn = U"%[]{}~afgpqБбЪъЫыЮюар";

    const auto glyphs16Of = glyphs16();
    ASSERT_EQ(glyphs14().size(), glyphs16Of.size());
    for (std::size_t row = 0; row < glyphs16Of.size(); ++row) {
        const auto [character, segments14] = glyphs14()[row];
        std::uint32_t widened = 0;
        for (const auto& [from, to] : widenings)
            if (segments14 & from)
                widened |= to;
        const bool isRedrawn = redrawn.find(character) != redrawn.npos;
        EXPECT_EQ(glyphs16Of[row].character, character);
        EXPECT_EQ(glyphs16Of[row].segments != widened, isRedrawn) << utf8(character);
    }
}
