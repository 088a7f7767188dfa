// The built-in 14- and 16-segment glyphs: which characters they hold, which
// of them may look alike, and how the 16-segment drawings follow the
// 14-segment ones.

#include "cli/segments/Glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using namespace codes::glyphs;
using codes::GlyphShape;

namespace {

struct Table {
    std::string name;
    std::vector<Glyph> glyphs;
};

// Every layout that has glyphs of its own.
std::vector<Table> glyphTables()
{
    std::vector<Table> tables;
    for (const codes::SegmentLayout& layout : codes::segmentLayouts())
        if (layout.glyphs)
            tables.push_back({std::to_string(layout.count) + " segments", glyphsOf(layout)});
    return tables;
}

const std::vector<Table> tables = glyphTables();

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
// clang-format off
constexpr std::u32string_view sameShape[] = {
    U"AА", U"BВв", U"CС[", U"EЕЁ", U"HНн", U"KКк", U"MМм", U"OО", U"PР", U"TТт",
    U"XХxх", U"Ss", U"aа", U"bЬь", U"cс", U"eеё", U"oо", U"pр", U"yу",
    U"Бб", U"Гг", U"Дд", U"Жж", U"Зз", U"Ии", U"Йй", U"Лл", U"Пп", U"Фф",
    U"Цц", U"Чч", U"Шш", U"Щщ", U"Ъъ", U"Ыы", U"Ээ", U"Юю", U"Яя",
};
// clang-format on

bool drawnAlikeOnPurpose(char32_t first, char32_t second)
{
    return std::any_of(std::begin(sameShape), std::end(sameShape), [&](std::u32string_view group) {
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
            if ((glyph.character >= U'0' && glyph.character <= U'9')
                || (glyph.character >= U'A' && glyph.character <= U'Z'))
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
    const codes::SegmentLayout& fourteen = *codes::segmentLayout(14);
    const codes::SegmentLayout& sixteen = *codes::segmentLayout(16);
    // Each segment of 14 as the same segment of 16, the top and bottom bars
    // as both their halves.
    const auto widened = [&](std::uint32_t segments14) {
        std::uint32_t segments16 = 0;
        for (std::size_t bit = 0; bit < fourteen.names.size(); ++bit) {
            if (!(segments14 >> bit & 1))
                continue;
            const std::string name(fourteen.names[bit]);
            const bool split = name == "A" || name == "D";
            for (const std::string& part : split ? std::vector{name + "1", name + "2"} : std::vector{name}) {
                const int segment = sixteen.segmentNamed(part);
                EXPECT_GE(segment, 0) << part;
                segments16 |= 1u << segment;
            }
        }
        return segments16;
    };
    // Drawn with half bars where 14 segments have only whole ones.
    constexpr std::u32string_view redrawn = U"%[]{}~afgpqБбЪъЫыЮюар";

    const std::vector<Glyph> glyphs14 = glyphsOf(fourteen);
    const std::vector<Glyph> glyphs16 = glyphsOf(sixteen);
    ASSERT_EQ(glyphs14.size(), glyphs16.size());
    for (std::size_t row = 0; row < glyphs16.size(); ++row) {
        const auto [character, segments14] = glyphs14[row];
        const bool isRedrawn = redrawn.find(character) != redrawn.npos;
        EXPECT_EQ(glyphs16[row].character, character);
        EXPECT_EQ(glyphs16[row].segments != widened(segments14), isRedrawn) << utf8(character);
    }
}

TEST(Glyphs, EveryRedrawnGlyphReplacesOne)
{
    for (const codes::SegmentLayout& layout : codes::segmentLayouts()) {
        if (!layout.redrawn)
            continue;
        for (const GlyphShape& shape : layout.redrawn()) {
            const auto glyphs = layout.glyphs();
            const auto replaced = [&](const GlyphShape& glyph) { return glyph.character == shape.character; };
            EXPECT_TRUE(std::any_of(glyphs.begin(), glyphs.end(), replaced))
                << layout.count << " segments: " << utf8(shape.character);
        }
    }
}
