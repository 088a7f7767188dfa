/*
 * Checks that an integer is split into its bits, one event per output from the lowest bit up.
 * Clear bits are sent as 0 and not left out, so eight outputs give eight log entries for any
 * value.
 */
#include "runtime/IntToBits.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Log;
using Elements = testing_support::SchemeFixture;

// THIIntToBits with eight outputs

struct BitsCase {
    rt::TData value;
    // The expected low eight bits, where bit k belongs to output k.
    std::uint8_t bits;
};

void PrintTo(const BitsCase& bits, std::ostream* out)
{
    rt::PrintTo(bits.value, out);
}

class BitSplitter : public Elements, public testing::WithParamInterface<BitsCase> {};

TEST_P(BitSplitter, SendsEveryBitInOrderClearBitsToo)
{
    auto& splitter = scheme.make<rt::THIIntToBits>(8);
    for (int k = 0; k < 8; ++k)
        scheme.link(splitter.onBit(k), capture.input("bit " + std::to_string(k)));
    start();

    splitter.doBits(GetParam().value);

    Log expected;
    // For 0x06 this expects 1 from outputs 1 and 2 and 0 from the other six.
    for (int k = 0; k < 8; ++k)
        expected.push_back({"bit " + std::to_string(k), (GetParam().bits >> k) & 1});
    EXPECT_EQ(capture.log, expected);
}

// -1 has all bits set, hence 0xFF. Text is read by its leading integer, "12x" as 12, and fractions
// round with halves to even: 2.5 gives 2 but 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(Values, BitSplitter,
                         testing::Values(BitsCase{0, 0x00}, BitsCase{255, 0xFF}, BitsCase{0x3F, 0x3F},
                                         BitsCase{0x06, 0x06}, BitsCase{0x80, 0x80},
                                         BitsCase{0x13F, 0x3F}, // bits above bit 7 are ignored
                                         BitsCase{-1, 0xFF}, BitsCase{"6", 0x06}, BitsCase{"12x", 0x0C},
                                         BitsCase{2.5, 0x02}, BitsCase{3.5, 0x04}, BitsCase{rt::TData(), 0x00}));

} // namespace
