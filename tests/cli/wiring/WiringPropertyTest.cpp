// Random boards (seeded, so every run the same): a font of the built-in
// glyphs in a random wiring and polarity, its entries labelled with their
// characters and shuffled, with gaps, repeats and characters labelled with
// their point, is learned back exactly; and one mistake of each kind found
// in real tables, made in one entry, is taken for a mistake in that entry
// alone.

#include "cli/table/CodeTable.h"
#include "cli/wiring/CharacterShapes.h"
#include "cli/wiring/WiringLearner.h"
#include "cli/wiring/WiringReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using codes::BitOrder;
using codes::Code;
using codes::SegmentLayout;
using codes::wiring::Firmness;
using codes::wiring::LearnedWiring;
using codes::wiring::ShapeBook;
using codes::wiring::TableEntry;

// The wiring to be learned back. order holds for each bit the index of the segment it drives, or
// -1 for a bit that drives none. layout is borrowed, so it must outlive the board.
struct Board {
    const SegmentLayout* layout;
    int bits;
    bool anode;
    BitOrder order;

    // A shift by the full width of the type is undefined, so a 32-bit board takes the all-ones
    // branch. For 8 bits, 0x100 - 1 gives 0xFF.
    Code mask() const { return bits >= 32 ? ~Code{0} : (Code{1} << bits) - 1; }
    Code written(Code segments) const
    {
        const Code code = order.apply(segments);
        // Without the mask the complement would also set the bits above the board's width. On 8
        // bits a lit pattern of 0x3F is written 0xC0.
        return anode ? ~code & mask() : code;
    }
    // The way back from written: the polarity is undone first, so that a 1 means lit, then each
    // lit bit is turned into its segment. Bits that drive nothing are dropped, so a stray bit
    // leaves the result as it was.
    Code segmentsOf(Code written) const
    {
        const Code lit = anode ? ~written & mask() : written;
        Code segments = 0;
        for (int bit = 0; bit < bits; ++bit)
            if ((lit >> bit & 1) && order.segmentOfBit[static_cast<std::size_t>(bit)] >= 0)
                segments |= Code{1} << order.segmentOfBit[static_cast<std::size_t>(bit)];
        return segments;
    }
    bool carriesNothing(int bit) const { return order.segmentOfBit[static_cast<std::size_t>(bit)] < 0; }
};

// Needs at least as many bits as the layout has names, since places is indexed by segment without
// a check. With places starting 3, 0, segment 0 lands on bit 3 and segment 1 on bit 0; bits whose
// turn never comes keep their -1.
Board randomBoard(const SegmentLayout& layout, int bits, bool anode, std::mt19937& random)
{
    std::vector<int> places(static_cast<std::size_t>(bits));
    std::iota(places.begin(), places.end(), 0);
    std::shuffle(places.begin(), places.end(), random);
    Board board{&layout, bits, anode, {std::vector<int>(static_cast<std::size_t>(bits), -1)}};
    for (std::size_t segment = 0; segment < layout.names.size(); ++segment)
        board.order.segmentOfBit[static_cast<std::size_t>(places[segment])] = static_cast<int>(segment);
    return board;
}

// One entry as the table writes it: the board's code, the label its
// comment gives.
struct Written {
    unsigned char character;
    Code code;
    bool withPoint = false;
};

// Printable ASCII in the built-in glyphs: some left out, some twice, some
// with the point, all shuffled; "." and the digits always in.
std::vector<Written> shuffledFont(const Board& board, std::mt19937& random)
{
    const codes::CodeTable table = codes::builtInTable(*board.layout, false);
    const auto rowOfByte = table.rowOfByte();
    std::vector<Written> font;
    for (int c = 32; c < 127; ++c) {
        // About one in four of the other characters is left out. The digits and "." end the
        // condition early and draw no random number, so a change to this test shifts every later
        // draw from the generator.
        const bool kept = c == '.' || (c >= '0' && c <= '9') || random() % 4 != 0;
        const std::int32_t row = rowOfByte[static_cast<std::size_t>(c)];
        if (kept && row >= 0)
            font.push_back({static_cast<unsigned char>(c), board.written(*table.codes[static_cast<std::size_t>(row)])});
    }
    // The repeats carry the same code as their first entry, and one character may be drawn more
    // than once.
    for (int extra = 0; extra < 3; ++extra)
        font.push_back(font[random() % font.size()]);
    // Before this loop no entry has its point. The 5 is always found, the A only if it was kept.
    // The point is or-ed in among the segments and the whole written anew, because on an anode
    // board lighting it clears a bit. The 5 thus always ends with two entries, so mistaken passes
    // it over.
    for (const char c : {'5', 'A'}) {
        const auto at = std::find_if(font.begin(), font.end(), [&](const Written& w) { return w.character == c; });
        if (at != font.end())
            font.push_back({at->character, board.written(board.segmentsOf(at->code) | board.layout->point()), true});
    }
    std::shuffle(font.begin(), font.end(), random);
    return font;
}

// Gives the font the places that a file with one entry per line would have: entry i stands at line
// i + 1, column 5. The second test looks for exactly these numbers in the report.
std::vector<TableEntry> entriesOf(const std::vector<Written>& font, int bits)
{
    std::vector<TableEntry> entries;
    for (std::size_t i = 0; i < font.size(); ++i) {
        TableEntry entry;
        entry.value = font[i].code;
        entry.notatedBits = bits;
        entry.line = i + 1;
        entry.column = 5;
        char text[16];
        // One hex digit for every four bits, zeros in front: 6 on 8 bits becomes 0x06, on 16 bits
        // 0x0006. The widest board needs 10 characters and the terminator, which fit in the 16.
        std::snprintf(text, sizeof text, "0x%0*X", bits / 4, font[i].code);
        entry.written = text;
        entry.label = font[i].character;
        entry.labelSource = codes::wiring::LabelSource::comment;
        entry.withPoint = font[i].withPoint;
        entries.push_back(entry);
    }
    return entries;
}

// Compares the code that each single segment gets, not the lists of bits, so two orders of equal
// width are the same when every segment sits on the same bit.
bool sameCodes(const BitOrder& one, const BitOrder& other, const SegmentLayout& layout)
{
    bool same = one.width() == other.width();
    for (std::size_t s = 0; s < layout.names.size(); ++s)
        same = same && one.apply(Code{1} << s) == other.apply(Code{1} << s);
    return same;
}

// The fewest segments by which segments differ from a shape of the
// character, the point left out.
int nearness(const ShapeBook& book, unsigned char character, Code segments, Code point)
{
    // More than any 32-bit code can differ by, and also the result for a character without shapes.
    // Such a result would pass every "at least" test in mistaken, which is why characters without
    // shapes are skipped there.
    int least = 64;
    for (const Code shape : book.shapesOf(character))
        least = std::min(least, std::popcount((segments ^ shape) & ~point));
    return least;
}

// The positions come out in ascending order, the order in which mistaken gives its own, so the two
// lists can be compared whole.
std::vector<std::size_t> likelyWrong(const LearnedWiring& learned)
{
    std::vector<std::size_t> wrong;
    for (std::size_t i = 0; i < learned.entries.size(); ++i)
        if (learned.entries[i].likelyWrong())
            wrong.push_back(i);
    return wrong;
}

struct Shape {
    int segments;
    int bits;
};

// Every width is a multiple of four, as the hex text in entriesOf needs. The 7-segment board of 8
// bits has no bit to spare, the others do.
const Shape shapes[] = {{7, 8}, {7, 16}, {14, 16}, {16, 24}, {16, 32}};

LearnedWiring learned(const std::vector<Written>& font, const Board& board)
{
    return codes::wiring::learnWiringFrom({"", "board.h", {}, {}}, entriesOf(font, board.bits));
}

TEST(WiringProperty, ShuffledLabelledFontsAreLearnedBackExactly)
{
    // One generator serves all shapes and rounds, so a shape added or moved changes every board
    // after it.
    std::mt19937 random(20270105);
    for (const Shape& shape : shapes) {
        const SegmentLayout& layout = *codes::segmentLayout(shape.segments);
        for (int round = 0; round < 8; ++round) {
            const Board board = randomBoard(layout, shape.bits, round % 2 == 1, random);
            const std::vector<Written> font = shuffledFont(board, random);
            SCOPED_TRACE(std::to_string(shape.segments) + " segments, " + std::to_string(shape.bits) + " bits, "
                         + (board.anode ? "anode" : "cathode") + ", order " + codes::orderText(layout, board.order));
            const LearnedWiring wiring = learned(font, board);
            const std::string report = codes::wiring::wiringReport(wiring);
            // Compares addresses: the learner has to return the very layout object that
            // segmentLayout gives.
            EXPECT_EQ(wiring.layout, &layout);
            EXPECT_EQ(wiring.anode, board.anode);
            EXPECT_TRUE(sameCodes(wiring.order, board.order, layout)) << report;
            EXPECT_EQ(wiring.unlearned, 0u) << report;
            EXPECT_EQ(wiring.characters, "the characters from the comments");
            EXPECT_NE(report.find("Every entry fits a shape of its character."), std::string::npos) << report;
            // An assertion that ends the test, because the loop below indexes both lists by the
            // same i.
            ASSERT_EQ(wiring.entries.size(), font.size());
            for (std::size_t i = 0; i < font.size(); ++i) {
                EXPECT_EQ(wiring.entries[i].character, font[i].character);
                EXPECT_EQ(wiring.entries[i].withPoint, font[i].withPoint) << i;
            }
        }
    }
}

enum class Kind { copy, segment, movedBit, swapped, strayBit };

const char* nameOf(Kind kind)
{
    switch (kind) {
    case Kind::copy:
        return "a copy of another entry's code";
    case Kind::segment:
        return "a digit with one segment more or less";
    case Kind::movedBit:
        return "a bit moved to its neighbour";
    case Kind::swapped:
        return "two entries swapped";
    case Kind::strayBit:
        return "a stray bit";
    }
    return "";
}

// Whether the learner took the mistake for what it is; a digit one
// segment off may also be another digit's code, and a bit moved off a
// segment that a shape of the character goes without (the 1's flag) is
// that shape with one segment too many.
bool taken(codes::wiring::Mistake mistake, Kind kind)
{
    using codes::wiring::Mistake;
    switch (kind) {
    case Kind::copy:
        return mistake == Mistake::copy;
    case Kind::segment:
        return mistake == Mistake::segments || mistake == Mistake::copy;
    case Kind::movedBit:
        return mistake == Mistake::movedBit || mistake == Mistake::segments;
    case Kind::swapped:
        return mistake == Mistake::swapped;
    case Kind::strayBit:
        return mistake == Mistake::strayBit;
    }
    return false;
}

// One mistake of the kind in a copy of the font: the entries it was made in,
// or none where the font offers no place for it.
std::optional<std::vector<std::size_t>> mistaken(std::vector<Written>& font, const Board& board, Kind kind,
                                                 const ShapeBook& book, std::mt19937& random)
{
    // font is changed in place, and only right before a return, so when nothing is returned it is
    // still as it came.
    const Code point = board.layout->point();
    std::vector<std::size_t> order(font.size());
    std::iota(order.begin(), order.end(), 0);
    // The one shuffled order picks both the entry to spoil and, for a copy or a swap, the partner.
    std::shuffle(order.begin(), order.end(), random);
    const auto counted = [&](unsigned char c) {
        return std::count_if(font.begin(), font.end(), [&](const Written& w) { return w.character == c; });
    };
    for (const std::size_t i : order) {
        Written& entry = font[i];
        const Firmness firmness = book.firmnessOf(entry.character);
        // An entry whose character has another entry would leave that one
        // to tell the truth; the mistake is made where it has none.
        if (entry.withPoint || counted(entry.character) > 1 || book.shapesOf(entry.character).empty())
            continue;
        // How far the spoiled entry must be from every shape of its character: one segment where
        // the shape is fixed, two otherwise, so that a single odd segment in a less firm glyph
        // isn't counted on as a mistake.
        const int least = firmness == Firmness::fixed ? 1 : 2;
        switch (kind) {
        case Kind::copy:
            // This break, like the others directly in the cases, leaves the switch and not the
            // loop, so the next entry is tried.
            if (firmness == Firmness::loose)
                break;
            for (const std::size_t j : order) {
                const Code segments = board.segmentsOf(font[j].code);
                // A different character may still share a drawing with this one, so the donor's
                // segments must also miss this character's shapes.
                if (font[j].character != entry.character && !font[j].withPoint
                    && nearness(book, entry.character, segments, point) >= least) {
                    entry.code = font[j].code;
                    return std::vector<std::size_t>{i};
                }
            }
            break;
        case Kind::segment:
            if (firmness != Firmness::fixed)
                break;
            // Stops before the last of the layout's names. The flip adds a dark segment or removes
            // a lit one; a flip that ends on another shape of the same digit is no mistake and is
            // passed over.
            for (std::size_t s = 0; s + 1 < board.layout->names.size(); ++s) {
                const Code segments = board.segmentsOf(entry.code) ^ (Code{1} << s);
                if (nearness(book, entry.character, segments, point) >= 1) {
                    entry.code = board.written(segments);
                    return std::vector<std::size_t>{i};
                }
            }
            break;
        case Kind::movedBit:
            if (firmness == Firmness::loose)
                break;
            for (int bit = 0; bit + 1 < board.bits; ++bit) {
                // Flipping both bits of a pair that differs moves the 1 to the other place: 0b0110
                // with bit 2 gives 0b1010. An equal pair would gain or lose two bits instead, so
                // it is skipped below, as is a pair with a bit that drives nothing.
                const Code moved = entry.code ^ (Code{3} << bit);
                if (((entry.code >> bit) & 1) == ((entry.code >> (bit + 1)) & 1) || board.carriesNothing(bit)
                    || board.carriesNothing(bit + 1))
                    continue;
                // nearness ignores the point, so a move that lights or darkens it has to be ruled
                // out separately.
                if (nearness(book, entry.character, board.segmentsOf(moved), point) >= least
                    && (board.segmentsOf(moved) & point) == (board.segmentsOf(entry.code) & point)) {
                    entry.code = moved;
                    return std::vector<std::size_t>{i};
                }
            }
            break;
        case Kind::swapped:
            for (const std::size_t j : order) {
                Written& other = font[j];
                // The same character also covers j equal to i. The partner meets the same
                // conditions as the entry, since its code becomes wrong too.
                if (other.character == entry.character || other.withPoint || counted(other.character) > 1
                    || book.shapesOf(other.character).empty())
                    continue;
                // Both must be wrong after the swap; if one still fitted, only the other would
                // show as a mistake. One segment is enough here whatever the firmness.
                if (nearness(book, entry.character, board.segmentsOf(other.code), point) >= 1
                    && nearness(book, other.character, board.segmentsOf(entry.code), point) >= 1) {
                    std::swap(entry.code, other.code);
                    // Smaller position first, to match likelyWrong.
                    return std::vector<std::size_t>{std::min(i, j), std::max(i, j)};
                }
            }
            break;
        case Kind::strayBit:
            // The flip makes the bit differ from its idle level in either polarity, while the
            // segments stay those of the character. Hence no test of shape or firmness.
            for (int bit = 0; bit < board.bits; ++bit)
                if (board.carriesNothing(bit)) {
                    entry.code ^= Code{1} << bit;
                    return std::vector<std::size_t>{i};
                }
            break;
        }
    }
    return std::nullopt;
}

TEST(WiringProperty, OneMistakeOfEachKindIsNamed)
{
    std::mt19937 random(5);
    std::set<Kind> made;
    for (const Shape& shape : shapes) {
        const SegmentLayout& layout = *codes::segmentLayout(shape.segments);
        const ShapeBook book(layout);
        for (int round = 0; round < 4; ++round) {
            const Board board = randomBoard(layout, shape.bits, round % 2 == 1, random);
            const std::vector<Written> font = shuffledFont(board, random);
            for (const Kind kind : {Kind::copy, Kind::segment, Kind::movedBit, Kind::swapped, Kind::strayBit}) {
                // A fresh copy for each kind, so that mistakes don't pile up in one font.
                std::vector<Written> wrong = font;
                const auto entries = mistaken(wrong, board, kind, book, random);
                if (!entries) {
                    // Only a board with a bit to spare has room for a stray one.
                    EXPECT_EQ(kind, Kind::strayBit);
                    continue;
                }
                made.insert(kind);
                SCOPED_TRACE(std::to_string(shape.segments) + " segments, " + std::to_string(shape.bits) + " bits, "
                             + (board.anode ? "anode" : "cathode") + ", order " + codes::orderText(layout, board.order)
                             + ", " + nameOf(kind) + " in entry " + std::to_string(entries->front() + 1));
                const LearnedWiring wiring = learned(wrong, board);
                const std::string report = codes::wiring::wiringReport(wiring);
                EXPECT_TRUE(sameCodes(wiring.order, board.order, layout)) << report;
                EXPECT_EQ(wiring.anode, board.anode);
                // The whole list must match, so a sound entry that is suspected fails the test as
                // much as a mistake that is missed.
                EXPECT_EQ(likelyWrong(wiring), *entries) << report;
                for (const std::size_t i : *entries)
                    EXPECT_TRUE(taken(wiring.entries[i].mistake, kind)) << report;
                for (const std::size_t i : *entries)
                    EXPECT_NE(report.find("board.h entry " + std::to_string(i + 1) + " ("
                                          + wiring.entries[i].entry.written + " at line " + std::to_string(i + 1)
                                          + ", column 5)"),
                              std::string::npos)
                        << report;
            }
        }
    }
    // Guards against kinds that never found a place and so were never tried. The number goes with
    // the enumerators of Kind and the list in the loop above.
    EXPECT_EQ(made.size(), 5u);
}

} // namespace
