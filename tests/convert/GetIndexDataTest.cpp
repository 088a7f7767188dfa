/*
 * Checks a selector that answers a read with the value of one of its linked data points, chosen by
 * the last index sent to it. The local scheme puts two memories, "first" and "second", behind
 * points 0 and 1. Tests send an index and then read, since the answer is worked out at the read
 * and not when the index arrives.
 */
#include "convert/GetIndexData.h"
#include "runtime/Memory.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

namespace {

struct Fixture : public testing_support::TestScheme {
    rt::THIMemory& first = scheme.make<rt::THIMemory>(rt::TData("first"));
    rt::THIMemory& second = scheme.make<rt::THIMemory>(rt::TData("second"));
    convert::THIGetIndexData& selector = scheme.make<convert::THIGetIndexData>(2);

    Fixture()
    {
        scheme.link(selector.data(0), first.value);
        scheme.link(selector.data(1), second.value);
        start();
    }
    rt::TData read() const { return selector.value.get().value(); }
};

} // namespace

using GetIndexData = testing_support::SchemeFixture;

TEST_F(GetIndexData, AnswersNothingUntilAnIndexIsSet)
{
    Fixture f;
    EXPECT_EQ(f.read(), rt::TData{});
}

TEST_F(GetIndexData, IndexPicksThePointAndAnythingElseClears)
{
    const std::vector<std::pair<rt::TData, rt::TData>> cases = {
        {0, "first"},    {1, "second"}, {"1", "second"},
        {2, {}},         {-1, {}},      {rt::TData{}, "first"}, // nothing reads as 0
        {0.6, "second"},
    };
    Fixture f;
    for (const auto& [index, expected] : cases) {
        // Point 1 is chosen before each case, so the indexes 2 and -1 have to clear a live choice
        // to read as nothing.
        f.selector.doIndex(rt::TData(1));
        f.selector.doIndex(index);
        EXPECT_EQ(f.read(), expected);
    }
}

TEST_F(GetIndexData, ReadsItsPointAtEveryRead)
{
    Fixture f;
    f.selector.doIndex(rt::TData(1));
    f.second.doValue(rt::TData("changed"));
    EXPECT_EQ(f.read(), rt::TData("changed"));
}

TEST_F(GetIndexData, UnlinkedPointAnswersNothing)
{
    // Index 1 is in range here but has no link, so the read gives an empty value, not a missing
    // one.
    auto& selector = scheme.make<convert::THIGetIndexData>(2);
    start();
    selector.doIndex(rt::TData(1));
    EXPECT_EQ(selector.value.get(), std::optional<rt::TData>(rt::TData{}));
}
