/*
 * Checks an encoder that keeps a pattern and sends it, xored with a mask from outside, on five
 * outputs. Input 0 stores a pattern and sends it; input 1 sends the stored one again. The mask is
 * held by the host's source and read during sending, so changing it sends nothing by itself. The
 * capture logs values under their output numbers, which makes the order of the outputs part of
 * each comparison.
 */
#include "MacroHost.h"
#include "editor/DisplayEncoder.h"
#include "runtime/DoData.h"
#include "runtime/Hub.h"

#include <gtest/gtest.h>

using editor::DisplayEncoder;
using editor_tests::Log;
using Host = editor_tests::MacroHost<DisplayEncoder>;

namespace {

Log fiveTimes(int value)
{
    return {{"0", value}, {"1", value}, {"2", value}, {"3", value}, {"4", value}};
}

} // namespace

TEST(DisplayEncoder, SendsPatternXorMaskOnAllFiveOutputsInOrder)
{
    struct Case {
        rt::TData mask;
        int pattern;
        int shown;
    };
    // The xor works on the whole integer: 300 is 0x12C, and with 0xFF it gives 0x1D3, which is
    // 467. For -5 the upper bits stay set, giving -252.
    const Case cases[] = {
        {0, 5, 5},       {255, 5, 250},   {255, 300, 467},     // no clipping to eight bits
        {0, 999, 999},   {255, 999, 792}, {rt::TData(), 7, 7}, // a mask keeper holding nothing counts as 0
        {255, -5, -252},
    };
    for (const Case& c : cases) {
        Host host;
        host.setSource(c.mask);
        host.fire(0, c.pattern);
        EXPECT_EQ(host.capture.log, fiveTimes(c.shown)) << "pattern " << c.pattern;
    }
}

TEST(DisplayEncoder, ResendUsesTheStoredPatternAndTheCurrentMask)
{
    Host host;
    host.setSource(0);
    host.fire(0, 5);
    host.setSource(255);
    // Drops the five entries of the first send, so that what is compared comes from the resend
    // alone: 5 xor 255 is 250.
    host.capture.log.clear();

    host.fire(1, "ignored");
    EXPECT_EQ(host.capture.log, fiveTimes(250));

    host.setSource(0);
    host.capture.log.clear();
    host.fire(1);
    EXPECT_EQ(host.capture.log, fiveTimes(5)); // the pattern stayed 5
}

TEST(DisplayEncoder, ResendBeforeAnyPatternSendsTheMask)
{
    // A pattern not yet set counts as 0, and 0 xor the mask is the mask.
    for (int mask : {0, 255}) {
        Host host;
        host.setSource(mask);
        host.fire(1);
        EXPECT_EQ(host.capture.log, fiveTimes(mask));
    }
}

TEST(DisplayEncoder, SamePatternTwiceSendsTwice)
{
    Host host;
    host.setSource(0);
    host.fire(0, 3);
    host.fire(0, 3);
    Log expected = fiveTimes(3);
    const Log again = fiveTimes(3);
    expected.insert(expected.end(), again.begin(), again.end());
    EXPECT_EQ(host.capture.log, expected);
}

// Each gate reads pattern and mask when it runs: a mask changed behind output
// 0 shows on outputs 1 to 4 of the same event.
TEST(DisplayEncoder, OperandsAreReadWhenEachOutputRuns)
{
    Host host;
    host.setSource(0);
    // The hub sits behind output 0: it logs the value, then has the 255 stored as the new mask.
    // Output 0 has then sent 5 xor 0, while outputs 1 to 4 send 5 xor 255, which is 250.
    auto& hub = host.scheme.make<rt::THIHub>(1, 2);
    auto& anode = host.scheme.make<rt::THIDoData>(rt::TData(255));
    host.scheme.link(host.host.out(0), hub.in(0));
    host.scheme.link(hub.out(0), host.capture.input("0"));
    host.scheme.link(hub.out(1), anode.doData);
    host.scheme.link(anode.onEventData, host.source.doValue);

    host.fire(0, 5);

    EXPECT_EQ(host.capture.log, (Log{{"0", 5}, {"1", 250}, {"2", 250}, {"3", 250}, {"4", 250}}));
}
