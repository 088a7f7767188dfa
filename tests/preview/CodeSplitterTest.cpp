/*
 * Checks how one text of codes is cut into sixteen numbers, one for each output of a CodeSplitter
 * host. build() wires the outputs to the capture and the optional mask to a source that logs its
 * own reads, then starts the scheme; a test then sends a text to input 0 and examines the log.
 * Pick k is the two characters at index 4k + 1, read as hex and combined with the mask by
 * exclusive or. Mask reads and cell messages share one log, so its order also shows when the mask
 * was read.
 */
#include "preview/CodeSplitter.h"
#include "support/Capture.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

using preview::CodeSplitter;
using testing_support::Capture;
using Log = std::vector<Capture::Entry>;
using Codes = std::array<std::int32_t, 16>;

// What the code padder sends: the text padded on the right with the pad code
// group, repeated and cut to 63 characters; longer text unchanged.
std::string padded(std::string text, const std::string& group)
{
    if (text.size() >= 63)
        return text;
    // Whole groups are added, so the text can overshoot and the cut drops the excess: 12
    // characters plus 13 groups of 4 make 64, and the last comma goes. The last pick ends at index
    // 62, so 63 characters are just enough. The group must not be empty, or the loop would not
    // end.
    while (text.size() < 63)
        text += group;
    return text.substr(0, 63);
}

// The main window's side: the host of the splitter, its sixteen outputs
// captured as "cell 1" .. "cell 16", and the mask the splitter reads, whose
// reads land in the same log as "mask".
class Splitter : public testing_support::SchemeFixture {
protected:
    // Has to run before a text is sent. nullopt leaves the data input unlinked, while an empty
    // TData links a source that answers with nothing. maskValue can be changed later, since the
    // source looks at it on each read.
    void build(std::optional<rt::TData> mask)
    {
        host.install<CodeSplitter>();
        for (int k = 0; k < CodeSplitter::picks; ++k)
            scheme.link(host.out(k), capture.input("cell " + std::to_string(k + 1)));
        maskValue = mask.value_or(rt::TData());
        if (mask)
            scheme.link(host.dataIn(0), maskSource);
        start();
    }

    // Collects the numbers in log order, skipping mask reads, and expects cell 1 to cell 16 once
    // each in that order.
    Codes sentCodes() const
    {
        Codes codes{};
        int cell = 0;
        for (const auto& entry : capture.log) {
            if (entry.input == "mask")
                continue;
            EXPECT_EQ(entry.input, "cell " + std::to_string(cell + 1));
            EXPECT_EQ(entry.value.kind(), rt::TData::Kind::Int);
            // A seventeenth message must not write past the array; it still counts, so the check
            // after the loop reports it.
            if (cell < 16)
                codes[cell] = entry.value.toInt();
            ++cell;
        }
        EXPECT_EQ(cell, 16);
        return codes;
    }

    rt::THIMultiElement& host = rt::makeHost<CodeSplitter>(scheme);
    rt::TData maskValue;
    // Logs the read before it answers, so the read stands ahead of the message that depends on it.
    const rt::DataOutput maskSource{[this] {
        capture.log.push_back({"mask", maskValue});
        return std::optional<rt::TData>(maskValue);
    }};
};

struct SplitCase {
    const char* what;
    std::string text;
    std::optional<rt::TData> mask; // unlinked when empty
    Codes codes;
};

void PrintTo(const SplitCase& split, std::ostream* out)
{
    *out << split.what;
}

class SplitCases : public Splitter, public testing::WithParamInterface<SplitCase> {};

TEST_P(SplitCases, SendsEachCellItsPickExclusiveOrTheMask)
{
    build(GetParam().mask);

    host.in(0)(rt::TData(GetParam().text));

    EXPECT_EQ(sentCodes(), GetParam().codes);
}

// What a pick that reads as 0 becomes under mask 255: 0 ^ 255 = 255.
constexpr std::int32_t all = 255;

// In the short-group case the text begins $6,$5B,$4F, so index 1 gives the pick "6,", index 5 "B,"
// and index 9 "F,". The comma ends the number, which leaves 6, 0xB and 0xF.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitCases,
    testing::Values(
        SplitCase{"common cathode, 123",
                  padded("$06,$5B,$4F,", "$00,"),
                  0,
                  {6, 0x5B, 0x4F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        SplitCase{"common anode, 123 inverted",
                  padded("$F9,$A4,$B0,", "$FF,"),
                  255,
                  {6, 0x5B, 0x4F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        SplitCase{"lower-case digits",
                  padded("$3f,$5b,$Ab,", "$00,"),
                  0,
                  {0x3F, 0x5B, 0xAB, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        SplitCase{"more than sixteen groups",
                  "$01,$02,$03,$04,$05,$06,$07,$08,$09,$0A,$0B,$0C,$0D,$0E,$0F,$10,$11,$12,$13,",
                  0,
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        SplitCase{"a line break shifts every later pick",
                  padded("$06,\r\n$5B,$4F,", "$00,"),
                  0,
                  {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        SplitCase{"a short group shifts every later pick",
                  padded("$6,$5B,$4F,", "$00,"),
                  0,
                  {6, 0xB, 0xF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        SplitCase{"picks not starting with a hex digit, common cathode",
                  padded("$G1,$$3,$3F,", "$00,"),
                  0,
                  {0, 0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        SplitCase{"picks not starting with a hex digit, common anode",
                  padded("$G1,$$3,$C0,", "$FF,"),
                  255,
                  {all, all, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        SplitCase{"a pick of one hex digit and a comma",
                  padded("$F,", "$00,"),
                  0,
                  {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        SplitCase{"emptied memo, common cathode",
                  padded("\r\n", "$00,"),
                  0,
                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        SplitCase{"emptied memo, common anode",
                  padded("\r\n", "$FF,"),
                  255,
                  {all, all, all, all, all, all, all, all, all, all, all, all, all, all, all, all}},
        SplitCase{"a text shorter than the picks", "$3F,$0", 0, {0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        SplitCase{"a mask not selected yet counts as 0",
                  padded("$F9,", "$00,"),
                  rt::TData(),
                  {0xF9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        SplitCase{"an unlinked mask counts as 0",
                  padded("$F9,", "$00,"),
                  std::nullopt,
                  {0xF9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));

TEST_F(Splitter, ReadsTheMaskOncePerChainAtItsExclusiveOrLeftToRight)
{
    build(rt::TData(255));

    host.in(0)(rt::TData(padded("$F9,$A4,", "$FF,")));

    Log expected;
    // A pair for each cell, the mask read first and then the result: $F9 ^ $FF is 6, $A4 ^ $FF is
    // $5B, and the padding $FF ^ $FF is 0.
    for (int k = 0; k < 16; ++k) {
        expected.push_back({"mask", 255});
        expected.push_back({"cell " + std::to_string(k + 1), k == 0 ? 6 : k == 1 ? 0x5B : 0});
    }
    EXPECT_EQ(capture.log, expected);
}

TEST_F(Splitter, KeepsNothingBetweenTextsAndReadsTheMaskAnew)
{
    build(rt::TData(0));
    const std::string text = padded("$3F,", "$00,");

    host.in(0)(rt::TData(text));
    // Only the mask changes, so the second result has to come from a new read: $3F ^ $FF = $C0,
    // and the $00 padding becomes 255.
    maskValue = rt::TData(255);
    capture.log.clear();
    host.in(0)(rt::TData(text));

    EXPECT_EQ(sentCodes(), (Codes{0xC0, all, all, all, all, all, all, all, all, all, all, all, all, all, all, all}));
}

TEST_F(Splitter, AnEmptyTextSendsNothing)
{
    build(rt::TData(255));

    host.in(0)(rt::TData(""));
    host.in(0)(rt::TData());

    EXPECT_EQ(capture.log, Log{});
}

} // namespace
