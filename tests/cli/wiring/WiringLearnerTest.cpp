// The wiring learned back from the built-in tables written in random
// wirings, a flipped bit found, and the tables that cannot be learned
// refused.

#include "cli/table/CodeTable.h"
#include "cli/segments/Glyphs.h"
#include "cli/wiring/CharacterShapes.h"
#include "cli/wiring/WiringLearner.h"
#include "cli/wiring/WiringReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using codes::BitOrder;
using codes::Code;
using codes::SegmentLayout;
using codes::wiring::LearnedWiring;
using codes::wiring::learnWiring;
using codes::wiring::WiringRequest;

// A wiring as a board has it: each segment on a bit of its own, the codes
// as wide as they are written.
struct BoardWiring {
    const SegmentLayout* layout;
    int bits;
    bool anode;
    BitOrder order;
};

BoardWiring randomWiring(const SegmentLayout& layout, int bits, bool anode, std::mt19937& random)
{
    std::vector<int> places(static_cast<std::size_t>(bits));
    std::iota(places.begin(), places.end(), 0);
    std::shuffle(places.begin(), places.end(), random);
    BoardWiring wiring{&layout, bits, anode, {std::vector<int>(static_cast<std::size_t>(bits), -1)}};
    for (std::size_t segment = 0; segment < layout.names.size(); ++segment)
        wiring.order.segmentOfBit[static_cast<std::size_t>(places[segment])] = static_cast<int>(segment);
    return wiring;
}

Code written(const BoardWiring& wiring, Code segments)
{
    const Code mask = wiring.bits >= 32 ? ~Code{0} : (Code{1} << wiring.bits) - 1;
    const Code code = wiring.order.apply(segments);
    return wiring.anode ? ~code & mask : code;
}

// The built-in table's codes for the characters, as a C array would list
// them, in hexadecimal as wide as the codes.
std::vector<Code> builtInCodes(const SegmentLayout& layout, const std::string& characters)
{
    const codes::CodeTable table = codes::builtInTable(layout, false);
    const auto rowOfByte = table.rowOfByte();
    std::vector<Code> segments;
    for (const char c : characters) {
        const std::int32_t row = rowOfByte[static_cast<unsigned char>(c)];
        segments.push_back(row >= 0 ? *table.codes[static_cast<std::size_t>(row)] : 0);
    }
    return segments;
}

std::string cArray(const std::vector<Code>& codes, int bits)
{
    std::string text = "const unsigned long table[] = {\n";
    for (const Code code : codes) {
        char number[16];
        std::snprintf(number, sizeof number, "0x%0*X, ", (bits + 3) / 4, code);
        text += number;
    }
    return text + "\n};\n";
}

// Whether two orders write every segment to the same bit at the same width.
bool sameCodes(const BitOrder& one, const BitOrder& other, const SegmentLayout& layout)
{
    bool same = one.width() == other.width();
    for (std::size_t s = 0; s < layout.names.size(); ++s)
        same = same && one.apply(Code{1} << s) == other.apply(Code{1} << s);
    return same;
}

std::string fontFrom32()
{
    std::string characters;
    for (int c = 32; c < 127; ++c)
        characters += static_cast<char>(c);
    return characters;
}

struct Board {
    int segments;
    int bits;
    std::string characters;
};

const Board boards[] = {
    {7, 8, "0123456789"},
    {14, 16, fontFrom32()},
    {16, 32, fontFrom32()},
};

TEST(WiringLearner, BuiltInTablesInRandomWiringsAreLearnedBack)
{
    std::mt19937 random(20270104);
    for (const Board& board : boards) {
        const SegmentLayout& layout = *codes::segmentLayout(board.segments);
        const std::vector<Code> shapes = builtInCodes(layout, board.characters);
        for (int round = 0; round < 12; ++round) {
            const BoardWiring wiring = randomWiring(layout, board.bits, round % 2 == 1, random);
            std::vector<Code> codes;
            for (const Code shape : shapes)
                codes.push_back(written(wiring, shape));
            SCOPED_TRACE(std::to_string(board.segments) + " segments, " + (wiring.anode ? "anode" : "cathode")
                         + ", order " + codes::orderText(layout, wiring.order));
            const LearnedWiring learned = learnWiring({cArray(codes, board.bits), "table.h", {}, {}});
            EXPECT_EQ(learned.layout, &layout);
            EXPECT_EQ(learned.anode, wiring.anode);
            EXPECT_TRUE(sameCodes(learned.order, wiring.order, layout)) << codes::orderText(layout, learned.order);
            EXPECT_EQ(learned.unlearned, 0u);
            EXPECT_EQ(learned.likelyWrong() + learned.ownShapes(), 0u);
        }
    }
}

// A flipped bit makes its entry the only one that fits no shape: taken for
// a mistake in a digit, and for a mistake or the font's own shape in any
// other character. Unless it lights the point (the character with its
// point), or gives another shape of the same character; or it leaves two
// wirings fitting equally, which is refused naming the true one.
TEST(WiringLearner, AFlippedBitIsNamed)
{
    std::mt19937 random(4);
    for (const Board& board : boards) {
        const SegmentLayout& layout = *codes::segmentLayout(board.segments);
        const std::vector<Code> shapes = builtInCodes(layout, board.characters);
        const codes::wiring::ShapeBook book(layout);
        for (int round = 0; round < 24; ++round) {
            const BoardWiring wiring = randomWiring(layout, board.bits, round % 2 == 1, random);
            std::vector<Code> codes;
            for (const Code shape : shapes)
                codes.push_back(written(wiring, shape));
            const std::size_t entry = random() % codes.size();
            const int bit = static_cast<int>(random() % static_cast<unsigned>(board.bits));
            codes[entry] ^= Code{1} << bit;
            const unsigned char character = static_cast<unsigned char>(board.characters[entry]);
            SCOPED_TRACE(std::to_string(board.segments) + " segments, order " + codes::orderText(layout, wiring.order)
                         + ", entry " + std::to_string(entry + 1) + " bit " + std::to_string(bit));
            try {
                const LearnedWiring learned = learnWiring({cArray(codes, board.bits), "table.h", {}, {}});
                EXPECT_TRUE(sameCodes(learned.order, wiring.order, layout)) << codes::orderText(layout, learned.order);
                EXPECT_EQ(learned.anode, wiring.anode);
                std::vector<std::size_t> unfitting;
                for (std::size_t i = 0; i < learned.entries.size(); ++i)
                    if (!learned.entries[i].fits())
                        unfitting.push_back(i);
                const codes::wiring::LearnedEntry& flipped = learned.entries[entry];
                if (wiring.order.segmentOfBit[static_cast<std::size_t>(bit)]
                        == static_cast<int>(layout.names.size() - 1)
                    && !(shapes[entry] & layout.point())) {
                    EXPECT_TRUE(unfitting.empty());
                    EXPECT_TRUE(flipped.withPoint);
                } else if (unfitting.empty()) {
                    // The flip gave another shape of the character.
                    const Code segments = flipped.fit.segments;
                    const auto others = book.shapesOf(character);
                    EXPECT_NE(segments, shapes[entry]);
                    EXPECT_NE(std::find(others.begin(), others.end(), segments), others.end());
                } else {
                    EXPECT_EQ(unfitting, std::vector<std::size_t>{entry});
                    const std::string report = codes::wiring::wiringReport(learned);
                    EXPECT_NE(report.find("table.h entry " + std::to_string(entry + 1) + " ("), std::string::npos)
                        << report;
                    if (book.firmnessOf(character) == codes::wiring::Firmness::fixed) {
                        EXPECT_TRUE(flipped.likelyWrong()) << report;
                    }
                }
            } catch (const codes::TableError& refusal) {
                const std::string message = refusal.what();
                EXPECT_NE(message.find("fits two wirings equally well"), std::string::npos) << message;
                EXPECT_NE(message.find("--order " + codes::orderText(layout, wiring.order)), std::string::npos)
                    << message;
            }
        }
    }
}

} // namespace

namespace {

std::string refusalOf(const WiringRequest& request)
{
    try {
        learnWiring(request);
    } catch (const codes::TableError& error) {
        return error.what();
    }
    return "(learned)";
}

TEST(WiringLearner, TablesThatCannotBeLearnedAreRefused)
{
    // The digits in the natural order, common cathode, but for the 7 lit as
    // a 1: A and D are then lit by the same entries.
    const std::string sevenAsOne = "0x3F 0x06 0x5B 0x4F 0x66 0x6D 0x7D 0x06 0x7F 0x6F";
    const struct {
        WiringRequest request;
        std::string refusal;
    } cases[] = {
        {{"// digits go here\n", "empty.h", {}, {}}, "no codes found in empty.h"},
        {{"0x3F 0x06 0x5B 0x4F", "four.h", {}, {}}, "too few entries to fix the wiring: four.h has 4 codes"},
        {{"0x3F 0x7F", "two.h", 7, std::string("08")}, "too few entries to fix the wiring of 7 segments"},
        {{"0x3F 0x06 0x5B", "three.h", {}, std::string("0123")},
         "--wiring-chars names 4 characters, and three.h has 3"},
        {{sevenAsOne, "seven.h", {}, {}}, "seven.h fits two wirings equally well: --order "},
        {{"0x01 0x02 0x04 0x08 0x10 0x20 0x40 0x80 0x01 0x02", "bits.h", {}, {}}, "bits.h fits no wiring"},
        // Digits never tell the halves of the top bar apart.
        {{"0x0001 0x0002 0x0003 0x0004 0x0005 0x0006 0x0007 0x0008 0x0009 0x000A", "halves.h", 16, {}},
         "too few entries to fix the wiring of 16 segments"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.name);
        const std::string refusal = refusalOf(c.request);
        EXPECT_EQ(refusal.substr(0, c.refusal.size()), c.refusal) << refusal;
    }
    const std::string ambiguous = refusalOf(cases[4].request);
    for (const char* part : {"--order HGFEDCBA", "--order HGFEACBD", "they differ in A D"})
        EXPECT_NE(ambiguous.find(part), std::string::npos) << ambiguous;
}

TEST(WiringLearner, DigitsStylesAreTakenAsTheyCome)
{
    // A common-cathode board in the MAX7219's order (bit 7 the point, then
    // A to G), its 6 without the top bar, 7 with F and 9 without D.
    const std::string max7219 = "0x7E 0x30 0x6D 0x79 0x33 0x5B 0x1F 0x72 0x7F 0x73";
    const LearnedWiring learned = learnWiring({max7219, "max.h", {}, {}});
    EXPECT_EQ(codes::orderText(*learned.layout, learned.order), "HABCDEFG");
    EXPECT_FALSE(learned.anode);
    EXPECT_EQ(learned.likelyWrong() + learned.ownShapes(), 0u);
    const std::string report = codes::wiring::wiringReport(learned);
    EXPECT_NE(report.find("The same wiring: --order HABCDEFG\n             or: --profile max7219\n"), std::string::npos)
        << report;
    // The board's own 7 stands for 7: A B C F, in the natural bits.
    const auto own = learned.ownCodes().codes;
    EXPECT_EQ(own[7], (std::pair<unsigned char, Code>{'7', 0x27}));
}

TEST(WiringLearner, FourteenSegmentDigitsLeaveSomeSegmentsUnlearned)
{
    // The kernel's 14-segment order (bit 0 = A ... bit 13 = M) written by
    // hand for the digits, unslashed 0, flagless 1: no diagonal is lit but
    // the one of the 5.
    const codes::SegmentLayout& layout = *codes::segmentLayout(14);
    std::string text;
    for (const char* shape : {"A B C D E F", "B C", "A B D E G1 G2", "A B C D G1 G2", "B C F G1 G2", "A D F G1 M",
                              "A C D E F G1 G2", "A B C", "A B C D E F G1 G2", "A B C D F G1 G2"}) {
        char number[16];
        std::snprintf(number, sizeof number, "0x%04X ", codes::segmentsNamed(layout.names, shape));
        text += number;
    }
    const LearnedWiring learned = learnWiring({text, "kernel14.h", {}, {}});
    EXPECT_EQ(learned.layout, &layout);
    EXPECT_EQ(learned.unlearned, codes::segmentsNamed(layout.names, "H I J K L DP"));
    EXPECT_EQ(learned.likelyWrong() + learned.ownShapes(), 0u);
    for (const char* segment : {"A", "B", "C", "D", "E", "F", "G1", "G2"})
        EXPECT_EQ(learned.order.segmentOfBit[static_cast<std::size_t>(layout.segmentNamed(segment))],
                  layout.segmentNamed(segment));
    const std::string report = codes::wiring::wiringReport(learned);
    EXPECT_NE(report.find("No --order gives it whole: its bits, highest first, are ?,?,M,?,?,?,?,?,G2,G1,F,E,D,C,B,A"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("The table never lights H I J K L DP"), std::string::npos) << report;
}

} // namespace

namespace {

// The orders a refusal names, in its order.
std::vector<std::string> namedOrders(const std::string& message)
{
    std::vector<std::string> orders;
    for (std::size_t at = message.find("--order "); at != std::string::npos; at = message.find("--order ", at + 1)) {
        const std::size_t start = at + 8;
        orders.push_back(message.substr(start, message.find_first_of(" ;(", start) - start));
    }
    return orders;
}

// Two wirings that fit equally are two different orders, with what would
// tell them apart; and a board whose odd digits light their point is no
// such table.
TEST(WiringLearner, EqualWiringsAreTwoDifferentOrders)
{
    for (const char* table : {
             "0x3F 0x06 0x5B 0x4F 0x66 0x6D 0x7D 0x06 0x7F 0x6F", // the 7 as a 1: A and D alike
             "0x3F 0x86 0x5B 0xCF 0x66 0xED 0x7D 0x06 0x7F 0xEF", // points lit, and the 7 as a 1
             // 14-segment hex digits (the Adafruit backpack's order): on 14
             // segments I and L are lit alike, on 7 either half of the
             // middle bar is G.
             "0x0C3F 0x0006 0x00DB 0x00CF 0x00E6 0x20ED 0x00FD 0x0007 0x00FF 0x00EF 0x00F7 0x128F 0x0039 0x120F "
             "0x00F9 0x0071",
         }) {
        SCOPED_TRACE(table);
        const std::string refusal = refusalOf({table, "digits.h", {}, {}});
        EXPECT_NE(refusal.find("fits two wirings equally well"), std::string::npos) << refusal;
        const std::vector<std::string> orders = namedOrders(refusal);
        ASSERT_EQ(orders.size(), 2u) << refusal;
        EXPECT_NE(orders[0], orders[1]) << refusal;
        EXPECT_NE(refusal.find("would tell them apart"), std::string::npos) << refusal;
    }
    const LearnedWiring odd = learnWiring({"0x3F 0x86 0x5B 0xCF 0x66 0xED 0x7D 0x87 0x7F 0xEF", "odd.h", {}, {}});
    EXPECT_EQ(codes::orderText(*odd.layout, odd.order), "HGFEDCBA");
    std::vector<bool> pointed;
    for (const auto& entry : odd.entries)
        pointed.push_back(entry.withPoint);
    EXPECT_EQ(pointed, (std::vector<bool>{false, true, false, true, false, true, false, true, false, true}));
    EXPECT_EQ(odd.likelyWrong() + odd.ownShapes(), 0u);
}

} // namespace
