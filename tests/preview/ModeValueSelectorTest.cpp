/*
 * Checks a selector that turns an index into a kept value: the Mask instance gives 0 for index 0
 * and 255 for index 1, the Pad instance "$00," and "$FF,". The index goes to input 0 of the host,
 * and the value is fetched through data output 0. An index other than 0 and 1 leaves the kept
 * value as it was. Fixture builds and starts a separate scheme for each instance.
 */
#include "preview/ModeValueSelector.h"
#include "support/Printers.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

using preview::ModeValueSelector;

namespace {

struct Fixture : public testing_support::TestScheme {
    rt::THIMultiElement& host;

    // Starts the scheme at once, so a fixture is ready for an index; a test of the time before the
    // start has to build its own scheme.
    explicit Fixture(ModeValueSelector::Instance instance) : host(rt::makeHost<ModeValueSelector>(scheme, instance))
    {
        host.install<ModeValueSelector>(instance);
        start();
    }
    std::optional<rt::TData> read() const { return host.dataOut(0).get(); }
};

// An index to send and the values expected after it. The selector keeps its value between steps,
// so an ignored index repeats the values of the step before.
struct Step {
    rt::TData index;
    rt::TData mask;
    rt::TData pad;
};

} // namespace

TEST(ModeValueSelector, InstancesCarryTheirClassNames)
{
    Fixture mask(ModeValueSelector::Mask);
    Fixture pad(ModeValueSelector::Pad);
    EXPECT_EQ(mask.host.className(), "TClassMultiElement_6DD0030");
    EXPECT_EQ(pad.host.className(), "TClassMultiElement_6DD0240");
    EXPECT_EQ(mask.host.points().inputs, 1);
    EXPECT_EQ(mask.host.points().dataOutputs, 1);
}

TEST(ModeValueSelector, KeepsNothingBeforeTheFirstChoice)
{
    Fixture mask(ModeValueSelector::Mask);
    Fixture pad(ModeValueSelector::Pad);
    // The optional is filled and the TData in it is empty: the output does answer, but nothing has
    // been chosen.
    EXPECT_EQ(mask.read(), std::optional<rt::TData>(rt::TData{}));
    EXPECT_EQ(pad.read(), std::optional<rt::TData>(rt::TData{}));
    // Indices outside 0 and 1 choose nothing either.
    mask.host.in(0)(rt::TData(2));
    pad.host.in(0)(rt::TData(-1));
    EXPECT_EQ(mask.read(), std::optional<rt::TData>(rt::TData{}));
    EXPECT_EQ(pad.read(), std::optional<rt::TData>(rt::TData{}));
}

TEST(ModeValueSelector, SequencesOfIndices)
{
    // Each step sends one index to both instances; the values are what each
    // keeps afterwards.
    const std::vector<Step> steps = {
        {1, 255, "$FF,"},         {0, 0, "$00,"},   {2, 0, "$00,"}, // ignored
        {-1, 0, "$00,"},                                            // ignored
        {"1", 255, "$FF,"},                                         // a string index reads as its number
        {1, 255, "$FF,"},                                           // the same choice again
        {"x", 0, "$00,"},                                           // no digits read as 0
        {rt::TData{}, 0, "$00,"},                                   // nothing reads as 0
        {0.6, 255, "$FF,"},                                         // a real rounds
        {"+0", 0, "$00,"},        {256, 0, "$00,"},                 // ignored
    };
    Fixture mask(ModeValueSelector::Mask);
    Fixture pad(ModeValueSelector::Pad);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        mask.host.in(0)(steps[i].index);
        pad.host.in(0)(steps[i].index);
        EXPECT_EQ(mask.read(), std::optional<rt::TData>(steps[i].mask));
        EXPECT_EQ(pad.read(), std::optional<rt::TData>(steps[i].pad));
    }
}

TEST(ModeValueSelector, DuringBuildNothingIsKept)
{
    testing_support::TestScheme s;
    auto& host = rt::makeHost<ModeValueSelector>(s.scheme, ModeValueSelector::Mask);
    host.install<ModeValueSelector>(ModeValueSelector::Mask);
    // Sent before start(). In a started scheme index 1 would keep 255; here it is lost, not held
    // back until the start.
    host.in(0)(rt::TData(1));
    s.start();
    EXPECT_EQ(host.dataOut(0).get(), std::optional<rt::TData>(rt::TData{}));
}
