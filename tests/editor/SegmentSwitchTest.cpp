#include "MacroHost.h"
#include "editor/SegmentSwitch.h"
#include "runtime/DoData.h"
#include "runtime/Hub.h"

#include <gtest/gtest.h>

using editor::SegmentSwitch;
using editor_tests::Log;
using Host = editor_tests::MacroHost<SegmentSwitch>;

namespace {

struct Case {
    const char* polarity; // "unlinked", or the value the polarity input reads
    int input;
    rt::TData value;
    int unlit, lit, bit;
};

} // namespace

TEST(SegmentSwitch, EveryTriggerFiresUnlitLitBitInOrder)
{
    const Case cases[] = {
        // The segment editor's polarity 0.
        {"0", 0, {}, 0, 1, 1},
        {"0", 1, {}, 1, 0, 0},
        {"0", 2, 0, 1, 0, 0},
        {"0", 2, 1, 0, 1, 1},
        // Values are not limited to 0 and 1: both pictures end up shown.
        {"0", 2, 2, 3, 2, 2},
        // Inputs 0 and 1 never look at their value.
        {"0", 0, "text", 0, 1, 1},
        {"0", 0, 0, 0, 1, 1},
        {"0", 1, 1, 1, 0, 0},
        {"0", 1, 5.5, 1, 0, 0},
        // Polarity 1.
        {"1", 0, {}, 0, 1, 0},
        {"1", 1, {}, 1, 0, 1},
        {"1", 2, 1, 1, 0, 1},
        {"1", 2, 0, 0, 1, 0},
        // An unlinked polarity input makes both gates use 1.
        {"unlinked", 0, {}, 0, 1, 0},
        {"unlinked", 1, {}, 1, 0, 1},
        {"unlinked", 2, 0, 0, 1, 0},
        {"unlinked", 2, 1, 1, 0, 1},
        // A bit arriving as text is read as a decimal number.
        {"0", 2, "1", 0, 1, 1},
    };
    for (const Case& c : cases) {
        const bool unlinked = std::string(c.polarity) == "unlinked";
        Host host(unlinked ? Host::Data::Unlinked : Host::Data::Linked);
        if (!unlinked)
            host.setSource(std::stoi(c.polarity));

        host.fire(c.input, c.value);

        EXPECT_EQ(host.capture.log, (Log{{"0", c.unlit}, {"1", c.lit}, {"2", c.bit}}))
            << "polarity " << c.polarity << ", input " << c.input << ", value " << testing::PrintToString(c.value);
    }
}

TEST(SegmentSwitch, SameBitTwiceFiresAllOutputsTwice)
{
    Host host;
    host.setSource(0);

    host.fire(2, 1);
    host.fire(2, 1);

    EXPECT_EQ(host.capture.log, (Log{{"0", 0}, {"1", 1}, {"2", 1}, {"0", 0}, {"1", 1}, {"2", 1}}));
}

TEST(SegmentSwitch, PolarityIsReadAtEveryUse)
{
    // The lit output's chain turns the polarity to 1: the exit gate of the
    // same call already reads it.
    Host host;
    host.setSource(0);
    auto& hub = host.scheme.make<rt::THIHub>(1, 2);
    auto& polarityOne = host.scheme.make<rt::THIDoData>(rt::TData(1));
    host.scheme.link(host.host.out(1), hub.in(0));
    host.scheme.link(hub.out(0), host.capture.input("1"));
    host.scheme.link(hub.out(1), polarityOne.doData);
    host.scheme.link(polarityOne.onEventData, host.source.doValue);

    host.fire(2, 1);

    EXPECT_EQ(host.capture.log, (Log{{"0", 0}, {"1", 1}, {"2", 0}}));
}

// The bit output leads straight back into the switch's own bit input, as the
// panel's core cycle does: each call keeps its own state and outputs.
TEST(SegmentSwitch, ReenteredFromItsBitOutput)
{
    Host host;
    host.setSource(0);
    auto& hub = host.scheme.make<rt::THIHub>(1, 2);
    host.scheme.link(host.host.out(2), hub.in(0));
    host.scheme.link(hub.out(0), host.capture.input("2"));
    bool reentered = false;
    const rt::EventInput reenter{[&](rt::TData) {
        if (!std::exchange(reentered, true))
            host.fire(2, 0);
    }};
    host.scheme.link(hub.out(1), reenter);

    host.fire(0);

    EXPECT_EQ(host.capture.log, (Log{{"0", 0}, {"1", 1}, {"2", 1}, {"0", 1}, {"1", 0}, {"2", 0}}));
}
