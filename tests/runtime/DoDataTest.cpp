/*
 * Checks where a data sender takes the value it sends: a linked data read first, then its
 * constant, then the trigger itself. DoDataScheme::send builds a sender, links it, starts the
 * scheme and triggers it once, returning what was logged. Each case uses a new scheme, because
 * send adds another element and starts the scheme every time.
 */
#include "runtime/DoData.h"
#include "runtime/Memory.h"
#include "support/Capture.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using rt::TData;
using testing_support::Capture;

namespace {

struct DoDataScheme : public testing_support::TestScheme {
    // Its text differs from the constants and triggers used with it, so a value that came by the
    // link can be recognised.
    rt::THIMemory& source = scheme.make<rt::THIMemory>(TData("read"));

    // What one trigger of a THIDoData with this constant sends.
    std::vector<Capture::Entry> send(rt::Setting constant, TData trigger, bool linkData = false)
    {
        auto& doData = scheme.make<rt::THIDoData>(std::move(constant));
        scheme.link(doData.onEventData, capture.input("sent"));
        if (linkData)
            scheme.link(doData.data, source.value);
        // The links have to be in place first, and the trigger below must come after the start to
        // be delivered.
        start();
        // Leaves in the log just what the trigger causes.
        capture.log.clear();
        doData.doData(std::move(trigger));
        return capture.log;
    }
};

std::vector<Capture::Entry> sent(TData value)
{
    return {{"sent", std::move(value)}};
}

} // namespace

TEST(DoData, AConstantIsSentWhateverTriggers)
{
    // clang-format off
    const struct { TData constant; TData trigger; } cases[] = {
        // A constant 0 or "" is a constant all the same: it is sent, not the trigger.
        {TData(0), TData()}, {TData(0), TData(5)}, {TData(""), TData("x")}, {TData(0.0), TData(1)},
        {TData(7), TData()}, {TData(255), TData(1)}, {TData("$FF,"), TData(0)},
    };
    // clang-format on
    for (const auto& c : cases) {
        DoDataScheme s;
        EXPECT_EQ(s.send(c.constant, c.trigger), sent(c.constant))
            << testing::PrintToString(c.constant) << " triggered by " << testing::PrintToString(c.trigger);
    }
}

TEST(DoData, ALinkedDataReadWinsOverTheConstant)
{
    DoDataScheme s;
    // The constant 0 and the trigger 1 are both passed over.
    EXPECT_EQ(s.send(TData(0), TData(1), true), sent("read"));
    DoDataScheme t;
    // nullopt means no constant was set, which is not the same as a constant holding null.
    EXPECT_EQ(t.send(std::nullopt, TData(1), true), sent("read"));
}

TEST(DoData, WithoutAConstantTheTriggerIsSent)
{
    // A null trigger is sent on as null; it does not silence the event.
    for (const TData& trigger : {TData(), TData(0), TData(-3), TData(2.5), TData("text")}) {
        DoDataScheme s;
        EXPECT_EQ(s.send(std::nullopt, trigger), sent(trigger)) << testing::PrintToString(trigger);
    }
}
