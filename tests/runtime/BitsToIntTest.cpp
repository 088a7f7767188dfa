/*
 * Checks that THIBitsToInt reads its bits when doNumber triggers it and sends their sum, bit k
 * worth 2^k, through onNumber. The fixture links each of the eight bits to a memory of its own; a
 * test sets the memories, triggers, and compares the captured numbers.
 */
#include "runtime/BitsToInt.h"
#include "runtime/Memory.h"
#include "support/Capture.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

namespace {

struct BitsToIntFixture : public testing_support::SchemeFixture {
    rt::THIBitsToInt& packer = scheme.make<rt::THIBitsToInt>(8);
    std::vector<rt::THIMemory*> bits;

    BitsToIntFixture()
    {
        for (int k = 0; k < 8; ++k) {
            bits.push_back(&scheme.make<rt::THIMemory>(rt::TData(0)));
            scheme.link(packer.bit(k), bits.back()->value);
        }
        scheme.link(packer.onNumber, capture.input("number"));
        start();
    }

    // Fills the bits from 0 upwards. Bits beyond the end of the list keep their value, and the
    // list must not be longer than eight.
    void set(std::vector<rt::TData> values)
    {
        for (std::size_t k = 0; k < values.size(); ++k)
            bits[k]->doValue(values[k]);
    }
};

} // namespace

using BitsToInt = testing_support::SchemeFixture;

TEST_F(BitsToIntFixture, SumsTwoToTheKForEveryNonZeroRead)
{
    struct Case {
        std::vector<rt::TData> reads;
        int expected;
    };
    // In the last case 0.4 rounds to 0 and 0.6 to 1, so bits 0, 1, 2 and 7 count, which makes 135.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {{1, 1, 1, 0, 0, 0, 0, 0}, 7},
        {{1, 1, 1, 1, 0, 0, 0, 1}, 143},
        {{1, 1, 1, 1, 1, 1, 1, 1}, 255},
        {{0, 0, 0, 0, 0, 0, 0, 1}, 128},
        // Any non-zero reading counts as a set bit; null and "0" read as 0.
        {{2, -1, "1", rt::TData(), "0", "x", 0.4, 0.6}, 1 + 2 + 4 + 128},
    };
    for (const Case& c : cases) {
        set(c.reads);
        capture.log.clear();
        packer.doNumber(rt::TData());
        EXPECT_EQ(capture.log, (Log{{"number", c.expected}})) << "expected " << c.expected;
    }
}

TEST_F(BitsToIntFixture, ReadsAtTheMomentOfTheTriggerAndIgnoresItsValue)
{
    set({1, 0, 0, 0, 0, 0, 0, 0});
    packer.doNumber(rt::TData(200));
    // Changing a memory sends nothing by itself; the next trigger finds bit 3 set and gives 1 + 8
    // = 9.
    bits[3]->doValue(rt::TData(1));
    packer.doNumber(rt::TData("x"));

    EXPECT_EQ(capture.log, (Log{{"number", 1}, {"number", 9}}));
}

TEST_F(BitsToInt, UnlinkedBitTakesTheTriggerOnce)
{
    auto& packer = scheme.make<rt::THIBitsToInt>(8);
    scheme.link(packer.onNumber, capture.input("number"));
    start();

    // No bit is linked here. The trigger value 1 gives 1 and not 255, so it serves for one bit
    // only and the others count as 0.
    packer.doNumber(rt::TData(1));
    packer.doNumber(rt::TData(0));

    EXPECT_EQ(capture.log, (Log{{"number", 1}, {"number", 0}}));
}
