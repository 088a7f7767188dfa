/*
 * Checks exclusive or with the first operand from the trigger and the second, the mask, from a
 * data link. An operand's setting goes before the trigger, and a mask that cannot be read leaves
 * the value as it was. One test places the element inside a container, where the mask has to be
 * read through the container's outer data input.
 */
#include "runtime/Math.h"
#include "runtime/MultiElement.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Log;
using Source = testing_support::CountingSource;
using Elements = testing_support::SchemeFixture;

// THIMath, exclusive or, as a mask exclusive-or: the first operand from the
// trigger, the second read from a link.

struct XorCase {
    // TData on both sides lets null, text and fractions stand as operands; the result is an
    // integer in each case.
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
    // Default settings select exclusive or and fix neither operand.
    auto& maskXor = scheme.make<rt::THIMath>(rt::THIMath::Settings{});
    auto& mask = scheme.make<Source>(GetParam().mask);
    scheme.link(maskXor.secondOperand, mask.out);
    scheme.link(maskXor.onResult, capture.input("result"));
    start();

    maskXor.doOperation(GetParam().value);

    EXPECT_EQ(capture.log, (Log{{"result", GetParam().result}}));
    // The mask is read once per operation; a second read could repeat side effects in the chain
    // behind the link.
    EXPECT_EQ(mask.reads, 1);
}

// A mask of 255 flips the low eight bits: 63 becomes 192 and 6 becomes 249. A null mask counts as
// 0. Fractions round with halves to even, so 254.5 acts as 254 and 255.5 as 256.
INSTANTIATE_TEST_SUITE_P(Values, MaskXor,
                         testing::Values(XorCase{63, 0, 63}, XorCase{63, 255, 192}, XorCase{0, 255, 255},
                                         XorCase{255, 255, 0}, XorCase{6, 255, 249},
                                         XorCase{63, rt::TData(), 63}, // a mask not set yet
                                         XorCase{63, "255", 192},      // a mask given as text
                                         XorCase{63, 254.5, 63 ^ 254}, // halves to even
                                         XorCase{63, 255.5, 63 ^ 256}, XorCase{"3", 1, 2}));

TEST_F(Elements, MaskXorWithAnUnlinkedMaskPassesTheValue)
{
    auto& maskXor = scheme.make<rt::THIMath>(rt::THIMath::Settings{});
    scheme.link(maskXor.onResult, capture.input("result"));
    start();

    // The trigger is used up by the first operand. If it also served as the mask, 63 xor 63 would
    // give 0.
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
            // This link exists, but it leads to an outer point with nothing behind it, so the read
            // has to report "no value" and not stop at the link.
            link(maskXor.secondOperand, outer().getData(0));
            link(maskXor.onResult, outer().doWork(0));
        }
    };
    // One event input, one event output and one data input, but no data output. The data input is
    // left unlinked on purpose.
    auto& host = scheme.make<rt::THIMultiElement>(scheme, "inside", rt::OuterPoints{1, 1, 1, 0});
    // Builds the inner scheme, whose constructor makes the links to the outer points.
    host.install<Inside>();
    scheme.link(host.out(0), capture.input("result"));
    start();

    host.in(0)(rt::TData(63));

    EXPECT_EQ(capture.log, (Log{{"result", 63}}));
}

TEST_F(Elements, MaskXorSettingsTakePrecedenceOverTheTrigger)
{
    auto& maskXor = scheme.make<rt::THIMath>(rt::THIMath::Settings{5.0, 3.0});
    scheme.link(maskXor.onResult, capture.input("result"));
    start();

    maskXor.doOperation(63);

    // 5 xor 3 is 6. Had the trigger replaced either operand, the result would be 60 or 58.
    EXPECT_EQ(capture.log, (Log{{"result", 6}}));
}

} // namespace
