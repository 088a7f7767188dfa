/*
 * Runs MaskKeeper inside a MacroHost and checks how it turns a flag into a mask: 1 gives 255, 0
 * gives 0. A test sets what data input 0 answers, fires input 0, then compares the captured
 * outputs with the mask read back through data output 0. The log tells what was announced, the
 * read what was stored, and the two are checked apart because a bad flag leaves the old mask
 * standing.
 */
#include "MacroHost.h"
#include "editor/MaskKeeper.h"

#include <gtest/gtest.h>

using editor::MaskKeeper;
using editor_tests::Log;
using Host = editor_tests::MacroHost<MaskKeeper>;

namespace {

rt::TData maskData(Host& host)
{
    // An empty answer becomes a text that no expectation holds, so it can't pass for a null mask.
    return host.host.dataOut(0).get().value_or(rt::TData("unreachable"));
}

} // namespace

TEST(MaskKeeper, HoldsNothingBeforeTheFirstRefresh)
{
    Host host;
    host.setSource(1);
    EXPECT_EQ(maskData(host), rt::TData());
    EXPECT_TRUE(host.capture.log.empty());
}

TEST(MaskKeeper, EachRefreshReadsTheFlagAndStoresThenAnnouncesTheMask)
{
    struct Step {
        rt::TData flag;
        Log fired;
        rt::TData stored;
    };
    const Step steps[] = {
        {1, {{"0", 255}}, 255},
        {0, {{"0", 0}}, 0},
        {0, {{"0", 0}}, 0}, // the same flag again still announces
        {2, {}, 0},         // no such channel: nothing changes
        {"1", {{"0", 255}}, 255},
        {-1, {}, 255},
        {rt::TData(), {{"0", 0}}, 0}, // null reads as channel 0
        {1.0, {{"0", 255}}, 255},
        {"x", {{"0", 0}}, 0},
    };
    Host host;
    for (const Step& step : steps) {
        host.setSource(step.flag);
        host.capture.log.clear();

        // The fired value is a text unlike the flag, so the mask can only come from data input 0.
        host.fire(0, "refresh value is not the flag");

        EXPECT_EQ(host.capture.log, step.fired) << "flag " << testing::PrintToString(step.flag);
        EXPECT_EQ(maskData(host), step.stored) << "flag " << testing::PrintToString(step.flag);
    }
}

// The mask output's chain reads the mask data already holding the new mask.
TEST(MaskKeeper, MaskIsStoredBeforeItIsAnnounced)
{
    Host host;
    host.setSource(1);
    rt::TData seen;
    const rt::EventInput reader{[&](rt::TData) { seen = maskData(host); }};
    host.scheme.link(host.host.out(0), reader);

    host.fire(0);

    EXPECT_EQ(seen, rt::TData(255));
}

TEST(MaskKeeper, UnlinkedFlagStoresAndAnnouncesZero)
{
    Host host(Host::Data::Unlinked);
    host.fire(0);
    EXPECT_EQ(host.capture.log, (Log{{"0", 0}}));
    EXPECT_EQ(maskData(host), rt::TData(0));
}
