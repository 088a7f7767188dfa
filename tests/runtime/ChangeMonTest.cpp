#include "runtime/ChangeMon.h"
#include "runtime/Hub.h"
#include "support/Capture.h"

#include <gtest/gtest.h>

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

namespace {

struct ChangeMonFixture : testing::Test {
    rt::Runtime runtime;
    rt::Scheme scheme{runtime};
    rt::THIChangeMon& monitor = scheme.make<rt::THIChangeMon>();
    Capture& capture = scheme.make<Capture>();

    ChangeMonFixture()
    {
        scheme.link(monitor.onData, capture.input("changed"));
        scheme.link(monitor.onNotChange, capture.input("same"));
        runtime.delivery.on = true;
    }
};

} // namespace

TEST_F(ChangeMonFixture, ComparesKindAndValueWithTheLastValuePassed)
{
    for (const rt::TData& value : {rt::TData(7), rt::TData(7), rt::TData("7"), rt::TData("7"), rt::TData(7.0),
                                  rt::TData(7), rt::TData(), rt::TData(), rt::TData(0)})
        monitor.doData(value);

    EXPECT_EQ(capture.log, (Log{{"changed", 7}, {"same", 7}, {"changed", "7"}, {"same", "7"}, {"changed", 7.0},
                                {"changed", 7}, {"changed", {}}, {"same", {}}, {"changed", 0}}));
}

TEST_F(ChangeMonFixture, FirstValueAlwaysPassesEvenNull)
{
    monitor.doData(rt::TData());
    EXPECT_EQ(capture.log, (Log{{"changed", {}}}));
}

// The chain behind the passed value comes straight back with the same value:
// it must meet the new value already stored, or the loop never ends.
TEST(ChangeMon, StoresBeforePassingOn)
{
    rt::Runtime runtime;
    rt::Scheme scheme(runtime);
    auto& monitor = scheme.make<rt::THIChangeMon>();
    auto& hub = scheme.make<rt::THIHub>(1, 2);
    auto& capture = scheme.make<Capture>();
    scheme.link(monitor.onData, hub.in(0));
    scheme.link(hub.out(0), capture.input("changed"));
    scheme.link(hub.out(1), monitor.doData);
    scheme.link(monitor.onNotChange, capture.input("same"));
    runtime.delivery.on = true;

    monitor.doData(rt::TData(5));
    monitor.doData(rt::TData(6));

    EXPECT_EQ(capture.log, (Log{{"changed", 5}, {"same", 5}, {"changed", 6}, {"same", 6}}));
}

TEST(ChangeMon, LinkedDataReadGivesTheValueToCompare)
{
    rt::Runtime runtime;
    rt::Scheme scheme(runtime);
    auto& monitor = scheme.make<rt::THIChangeMon>();
    auto& capture = scheme.make<Capture>();
    const rt::DataOutput source{[] { return std::optional<rt::TData>(3); }};
    scheme.link(monitor.data, source);
    scheme.link(monitor.onData, capture.input("changed"));
    runtime.delivery.on = true;

    monitor.doData(rt::TData(1));
    monitor.doData(rt::TData(2));

    EXPECT_EQ(capture.log, (Log{{"changed", 3}}));
}
