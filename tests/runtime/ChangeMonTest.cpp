/*
 * Feeds values to a change monitor through doData and logs which event each one leaves by, onData
 * for a change or onNotChange for a repeat. Both events write to one log, so their relative order
 * is checked too. The fixture links a plain monitor and starts the scheme; the tests that need a
 * loop or a data read do their own linking before start().
 */
#include "runtime/ChangeMon.h"
#include "runtime/Hub.h"
#include "support/Capture.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

namespace {

struct ChangeMonFixture : public testing_support::SchemeFixture {
    rt::THIChangeMon& monitor = scheme.make<rt::THIChangeMon>();

    ChangeMonFixture()
    {
        scheme.link(monitor.onData, capture.input("changed"));
        scheme.link(monitor.onNotChange, capture.input("same"));
        start();
    }
};

} // namespace

using ChangeMon = testing_support::SchemeFixture;

TEST_F(ChangeMonFixture, ComparesKindAndValueWithTheLastValuePassed)
{
    // Equal numbers of different kinds count as a change: 7.0 after "7" and 7 after 7.0 both pass,
    // and so does 0 after null.
    for (const rt::TData& value : {rt::TData(7), rt::TData(7), rt::TData("7"), rt::TData("7"), rt::TData(7.0),
                                   rt::TData(7), rt::TData(), rt::TData(), rt::TData(0)})
        monitor.doData(value);

    EXPECT_EQ(capture.log,
              (Log{{"changed", 7},
                   {"same", 7},
                   {"changed", "7"},
                   {"same", "7"},
                   {"changed", 7.0},
                   {"changed", 7},
                   {"changed", {}},
                   {"same", {}},
                   {"changed", 0}}));
}

TEST_F(ChangeMonFixture, FirstValueAlwaysPassesEvenNull)
{
    // A new monitor must tell "nothing passed yet" from "null passed last", or this would log
    // "same".
    monitor.doData(rt::TData());
    EXPECT_EQ(capture.log, (Log{{"changed", {}}}));
}

// The chain behind the passed value comes straight back with the same value:
// it must meet the new value already stored, or the loop never ends.
TEST_F(ChangeMon, StoresBeforePassingOn)
{
    auto& monitor = scheme.make<rt::THIChangeMon>();
    auto& hub = scheme.make<rt::THIHub>(1, 2);
    scheme.link(monitor.onData, hub.in(0));
    scheme.link(hub.out(0), capture.input("changed"));
    scheme.link(hub.out(1), monitor.doData);
    scheme.link(monitor.onNotChange, capture.input("same"));
    start();

    // Output 0 logs "changed" 5, then output 1 calls doData again inside the same call and finds 5
    // stored.
    monitor.doData(rt::TData(5));
    monitor.doData(rt::TData(6));

    EXPECT_EQ(capture.log, (Log{{"changed", 5}, {"same", 5}, {"changed", 6}, {"same", 6}}));
}

TEST_F(ChangeMon, LinkedDataReadGivesTheValueToCompare)
{
    auto& monitor = scheme.make<rt::THIChangeMon>();
    const rt::DataOutput source{[] { return std::optional<rt::TData>(3); }};
    scheme.link(monitor.data, source);
    scheme.link(monitor.onData, capture.input("changed"));
    start();

    // Both triggers compare the linked 3, not 1 and 2, so the second is a repeat and leaves by the
    // unlinked onNotChange.
    monitor.doData(rt::TData(1));
    monitor.doData(rt::TData(2));

    EXPECT_EQ(capture.log, (Log{{"changed", 3}}));
}
