/*
 * Checks an element that turns an index into the choice of one output event. The index comes from
 * a linked read or else from the trigger; the data sent along comes from its own link, its
 * setting, or the trigger if the index has not used it. Router builds a two-channel element with
 * both events captured under their channel numbers.
 */
#include "runtime/IndexToChanel.h"
#include "runtime/Memory.h"
#include "support/Capture.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using rt::TData;
using testing_support::Capture;

namespace {

struct Router : public testing_support::TestScheme {
    rt::THIIndexToChanel& router;

    // Without a setting the data operand is left to its link or the trigger. The scheme is started
    // here, so the tests can trigger at once.
    explicit Router(rt::Setting data = std::nullopt) : router(scheme.make<rt::THIIndexToChanel>(2, std::move(data)))
    {
        scheme.link(router.onEvent(0), capture.input("0"));
        scheme.link(router.onEvent(1), capture.input("1"));
        start();
    }
};

} // namespace

// Text is read by its leading integer, so "1abc" gives 1 and " 1" gives 0. Fractions round with
// halves to even: 0.5 gives 0 and stays on channel 0, while 1.5 gives 2 and falls outside the two
// channels.
TEST(IndexToChanel, RoutesByTheTriggerAsAnInteger)
{
    // clang-format off
    const struct { TData index; const char* channel; } cases[] = {
        {TData(0), "0"}, {TData(1), "1"}, {TData(), "0"}, {TData("1"), "1"}, {TData("0"), "0"},
        {TData("+1"), "1"}, {TData("1abc"), "1"}, {TData(""), "0"}, {TData("abc"), "0"}, {TData(" 1"), "0"},
        {TData(0.5), "0"}, {TData(1.4), "1"}, {TData(-0.5), "0"},
        // Anything else routes nowhere.
        {TData(2), nullptr}, {TData(-1), nullptr}, {TData(255), nullptr}, {TData(1.5), nullptr},
        {TData("2"), nullptr}, {TData("-1"), nullptr}, {TData(-2147483647 - 1), nullptr},
    };
    // clang-format on
    for (const auto& c : cases) {
        Router r;
        r.router.doEvent(c.index);
        std::vector<Capture::Entry> expected;
        // With a null channel the expected log stays empty: an index out of range fires nothing,
        // not even the nearest channel.
        if (c.channel)
            expected.push_back({c.channel, TData()}); // the index used the trigger up
        EXPECT_EQ(r.capture.log, expected) << testing::PrintToString(c.index);
    }
}

TEST(IndexToChanel, CarriesItsDataOperand)
{
    Router withSetting(TData("data"));
    withSetting.router.doEvent(TData(1));
    EXPECT_EQ(withSetting.capture.log, (std::vector<Capture::Entry>{{"1", "data"}}));

    Router linked;
    auto& source = linked.scheme.make<rt::THIMemory>(TData(42));
    // A link made after the start works too.
    linked.scheme.link(linked.router.data, source.value);
    linked.router.doEvent(TData(0));
    EXPECT_EQ(linked.capture.log, (std::vector<Capture::Entry>{{"0", 42}}));
}

TEST(IndexToChanel, ALinkedIndexLeavesTheTriggerAsData)
{
    Router r;
    auto& index = r.scheme.make<rt::THIMemory>(TData(1));
    r.scheme.link(r.router.index, index.value);
    r.router.doEvent(TData("payload"));
    // Changing the memory between two triggers shows that the index is read anew for each event.
    index.doValue(TData(0));
    r.router.doEvent(TData("second"));
    // The trigger is still unused once the index came by the link, so it goes out as the data.
    EXPECT_EQ(r.capture.log, (std::vector<Capture::Entry>{{"1", "payload"}, {"0", "second"}}));
}
