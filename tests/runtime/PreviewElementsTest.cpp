// The element kinds the code splitter and the digit cells are made of:
// THICopy, THIConvertor reading hexadecimal text, THIMath doing exclusive or,
// THIIntToBits.
#include "runtime/Convertor.h"
#include "runtime/Copy.h"
#include "runtime/IntToBits.h"
#include "runtime/Math.h"
#include "runtime/MultiElement.h"
#include "support/Capture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

// A data source that counts how often it is read.
struct Source : rt::Element {
    explicit Source(rt::TData value) : value(std::move(value)) {}
    rt::TData value;
    int reads = 0;
    // Runs on each pull and looks at value at that moment, so reads counts pulls, not links.
    const rt::DataOutput out{[this] {
        ++reads;
        return std::optional<rt::TData>(value);
    }};
};

// The members are built in this order because the scheme needs the runtime and the capture is made
// by the scheme. Delivery stays off until a test sets runtime.delivery.on, which has to come after
// its links and before the event it sends.
class Elements : public testing::Test {
protected:
    rt::Runtime runtime;
    rt::Scheme scheme{runtime};
    Capture& capture = scheme.make<Capture>();
};

// THICopy

struct CopyCase {
    const char* what;
    rt::TData text;
    // Counted from 1.
    std::int32_t position;
    std::int32_t count;
    std::optional<rt::TData> sent; // nothing sent when empty
};

// GoogleTest finds this overload through the argument's namespace and prints the label; without it
// a failing case would show as raw bytes.
void PrintTo(const CopyCase& copy, std::ostream* out) { *out << copy.what; }

class CopyCases : public Elements, public testing::WithParamInterface<CopyCase> {};

TEST_P(CopyCases, CutsByPositionFromTheLeft)
{
    // Settings hold just the position and the count. The text input stays unlinked, so the text
    // comes from the trigger.
    auto& copy = scheme.make<rt::THICopy>(rt::THICopy::Settings{GetParam().position, GetParam().count});
    scheme.link(copy.onCopy, capture.input("copy"));
    runtime.delivery.on = true;

    copy.doCopy(GetParam().text);

    // A cut that falls outside the text still sends an empty text. Sending nothing at all is a
    // separate outcome, kept for an empty or null source, so the two need different expectations.
    if (GetParam().sent)
        EXPECT_EQ(capture.log, (Log{{"copy", *GetParam().sent}}));
    else
        EXPECT_EQ(capture.log, Log{});
}

// In "$3F,$06," position 2 with count 2 takes characters 2 and 3, "3F". A group is four characters
// long, so the next pair starts at 6, and position 62 = 4 * 15 + 2 is where the pair after fifteen
// groups would start. A count that runs past the end takes what is left: "abcdef" from 5 gives
// "ef".
INSTANTIATE_TEST_SUITE_P(
    Texts, CopyCases,
    testing::Values(CopyCase{"first group", "$3F,$06,", 2, 2, "3F"},
                    CopyCase{"second group", "$3F,$06,", 6, 2, "06"},
                    CopyCase{"whole text from 1", "$3F,", 1, 4, "$3F,"},
                    CopyCase{"one character left", "$3F,$0", 6, 2, "0"},
                    CopyCase{"text ends just before", "$3F,$", 6, 2, ""},
                    CopyCase{"far beyond the end", "$3F,", 62, 2, ""},
                    CopyCase{"line break counts as two", "\r\n$3F,", 2, 2, "\n$"},
                    CopyCase{"integer read as its decimal text", 12345, 2, 2, "23"},
                    CopyCase{"empty text sends nothing", "", 2, 2, std::nullopt},
                    CopyCase{"null sends nothing", rt::TData(), 2, 2, std::nullopt},
                    CopyCase{"count over the end", "abcdef", 5, 10, "ef"},
                    CopyCase{"no count setting: the used-up trigger gives 0", "abcdef", 2, 0, ""},
                    CopyCase{"no position setting: 0 counts as 1", "abcdef", 0, 3, "abc"}));

TEST_F(Elements, CopyReadsLinkedPointsInsteadOfItsSettingsAndTheTrigger)
{
    // These settings would cut "el" from the linked text or "gn" from the trigger. The linked
    // position 7 and count "3" cut "wor" instead, which also shows that a count given as text is
    // read as a number.
    auto& copy = scheme.make<rt::THICopy>(rt::THICopy::Settings{2, 2});
    auto& text = scheme.make<Source>("hello world");
    auto& position = scheme.make<Source>(7);
    auto& count = scheme.make<Source>("3");
    scheme.link(copy.text, text.out);
    scheme.link(copy.position, position.out);
    scheme.link(copy.count, count.out);
    scheme.link(copy.onCopy, capture.input("copy"));
    runtime.delivery.on = true;

    copy.doCopy("ignored");

    EXPECT_EQ(capture.log, (Log{{"copy", "wor"}}));
    // The result depends on all three sources, so a total of 3 means one read each.
    EXPECT_EQ(text.reads + position.reads + count.reads, 3);
}

// THIConvertor, hexadecimal text to integer

struct HexCase {
    rt::TData text;
    std::int32_t value;
};

void PrintTo(const HexCase& hex, std::ostream* out) { rt::PrintTo(hex.text, out); }

class HexReader : public Elements, public testing::WithParamInterface<HexCase> {};

TEST_P(HexReader, ReadsTheLeadingHexDigitsOfItsText)
{
    auto& reader = scheme.make<rt::THIConvertor>(rt::THIConvertor::Mode::HexToInt);
    scheme.link(reader.onResult, capture.input("value"));
    runtime.delivery.on = true;

    reader.doConvert(GetParam().text);

    EXPECT_EQ(capture.log, (Log{{"value", GetParam().value}}));
}

// Reading stops at the first character that is no hexadecimal digit and keeps the value so far:
// "F," gives 15, while "G1" and "$3" stop at once and give 0. A result is sent even then. The
// number 255 turns into the text "255" first and so reads as 0x255, which is 597.
INSTANTIATE_TEST_SUITE_P(Texts, HexReader,
                         testing::Values(HexCase{"3F", 63}, HexCase{"3f", 63}, HexCase{"0A", 10},
                                         HexCase{"ff", 255}, HexCase{"FF", 255}, HexCase{"00", 0},
                                         HexCase{"7", 7}, HexCase{"F,", 15}, HexCase{"G1", 0},
                                         HexCase{"$3", 0}, HexCase{"  ", 0}, HexCase{"", 0},
                                         HexCase{"\n$", 0}, HexCase{",$", 0}, HexCase{"aBcD", 0xABCD},
                                         HexCase{rt::TData(), 0},
                                         // a number is read as its decimal text
                                         HexCase{rt::TData(255), 0x255}));

// THIMath, exclusive or, as a mask exclusive-or: the first operand from the
// trigger, the second read from a link.

struct XorCase {
    rt::TData value;
    rt::TData mask;
    std::int32_t result;
};

void PrintTo(const XorCase& x, std::ostream* out)
{
    rt::PrintTo(x.value, out);
    *out << " xor ";
    rt::PrintTo(x.mask, out);
}

class MaskXor : public Elements, public testing::WithParamInterface<XorCase> {};

TEST_P(MaskXor, CombinesTheTriggerWithTheLinkedMask)
{
    // The two values a Settings can hold here are operands, not a choice of operation. Left empty,
    // they let the first operand fall through to the trigger.
    auto& maskXor = scheme.make<rt::THIMath>(rt::THIMath::Settings{});
    auto& mask = scheme.make<Source>(GetParam().mask);
    scheme.link(maskXor.secondOperand, mask.out);
    scheme.link(maskXor.onResult, capture.input("result"));
    runtime.delivery.on = true;

    maskXor.doOperation(GetParam().value);

    EXPECT_EQ(capture.log, (Log{{"result", GetParam().result}}));
    EXPECT_EQ(mask.reads, 1);
}

// A mask of 255 flips the low eight bits, so 63 becomes 255 - 63 = 192, while 0 or null changes
// nothing. A real mask is rounded before use: 254.5 goes down to 254 and gives 193, 255.5 goes up
// to 256 and gives 319.
INSTANTIATE_TEST_SUITE_P(Values, MaskXor,
                         testing::Values(XorCase{63, 0, 63}, XorCase{63, 255, 192}, XorCase{0, 255, 255},
                                         XorCase{255, 255, 0}, XorCase{6, 255, 249},
                                         XorCase{63, rt::TData(), 63},       // a mask not set yet
                                         XorCase{63, "255", 192},            // a mask given as text
                                         XorCase{63, 254.5, 63 ^ 254},       // halves to even
                                         XorCase{63, 255.5, 63 ^ 256},
                                         XorCase{"3", 1, 2}));

TEST_F(Elements, MaskXorWithAnUnlinkedMaskPassesTheValue)
{
    auto& maskXor = scheme.make<rt::THIMath>(rt::THIMath::Settings{});
    scheme.link(maskXor.onResult, capture.input("result"));
    runtime.delivery.on = true;

    // The first operand uses up the trigger, so the second is null and counts as 0. If both took
    // the trigger, the result would be 63 ^ 63 = 0.
    maskXor.doOperation(63);

    EXPECT_EQ(capture.log, (Log{{"result", 63}}));
}

// The mask read through a container's outer data input that the parent left
// unlinked counts as an unlinked mask.
TEST_F(Elements, MaskXorThroughAnUnlinkedOuterDataInputPassesTheValue)
{
    struct Inside : rt::Container {
        explicit Inside(rt::THIMultiElement& host) : Container(host)
        {
            auto& maskXor = make<rt::THIMath>(rt::THIMath::Settings{});
            link(outer().onEvent(0), maskXor.doOperation);
            link(maskXor.secondOperand, outer().getData(0));
            link(maskXor.onResult, outer().doWork(0));
        }
    };
    // Opens one event input, one event output and one data input, which Inside reaches as index 0
    // of each kind.
    auto& host = scheme.make<rt::THIMultiElement>(scheme, "inside", rt::OuterPoints{1, 1, 1, 0});
    host.install<Inside>();
    scheme.link(host.out(0), capture.input("result"));
    runtime.delivery.on = true;

    host.in(0)(rt::TData(63));

    EXPECT_EQ(capture.log, (Log{{"result", 63}}));
}

TEST_F(Elements, MaskXorSettingsTakePrecedenceOverTheTrigger)
{
    // 5 ^ 3 is 101 ^ 011 = 110, or 6. Had the trigger replaced an operand, the result would be 63
    // ^ 3 = 60 or 5 ^ 63 = 58.
    auto& maskXor = scheme.make<rt::THIMath>(rt::THIMath::Settings{5.0, 3.0});
    scheme.link(maskXor.onResult, capture.input("result"));
    runtime.delivery.on = true;

    maskXor.doOperation(63);

    EXPECT_EQ(capture.log, (Log{{"result", 6}}));
}

// THIIntToBits with eight outputs

struct BitsCase {
    rt::TData value;
    std::uint8_t bits;
};

void PrintTo(const BitsCase& bits, std::ostream* out) { rt::PrintTo(bits.value, out); }

class BitSplitter : public Elements, public testing::WithParamInterface<BitsCase> {};

TEST_P(BitSplitter, SendsEveryBitInOrderClearBitsToo)
{
    auto& splitter = scheme.make<rt::THIIntToBits>(8);
    // Each output logs under its own name into one shared log, so a single comparison covers both
    // the values and their order.
    for (int k = 0; k < 8; ++k)
        scheme.link(splitter.onBit(k), capture.input("bit " + std::to_string(k)));
    runtime.delivery.on = true;

    splitter.doBits(GetParam().value);

    Log expected;
    // A clear bit is expected as an entry with 0, which makes eight entries for any value, lowest
    // bit first: 0x06 gives 0, 1, 1, 0, 0, 0, 0, 0.
    for (int k = 0; k < 8; ++k)
        expected.push_back({"bit " + std::to_string(k), (GetParam().bits >> k) & 1});
    EXPECT_EQ(capture.log, expected);
}

// The low eight bits of -1 are all set, hence 0xFF. Text counts up to the first character that is
// no digit, so "12x" is 12, or 0x0C. Halves round to the even neighbour, which takes 2.5 down to 2
// but 3.5 up to 4, and null counts as 0.
INSTANTIATE_TEST_SUITE_P(Values, BitSplitter,
                         testing::Values(BitsCase{0, 0x00}, BitsCase{255, 0xFF}, BitsCase{0x3F, 0x3F},
                                         BitsCase{0x06, 0x06}, BitsCase{0x80, 0x80},
                                         BitsCase{0x13F, 0x3F}, // bits above bit 7 are ignored
                                         BitsCase{-1, 0xFF}, BitsCase{"6", 0x06}, BitsCase{"12x", 0x0C},
                                         BitsCase{2.5, 0x02}, BitsCase{3.5, 0x04}, BitsCase{rt::TData(), 0x00}));

} // namespace
