/*
 * Works a scroll bar by keys, by mouse clicks and by direct userScrolled calls, then compares two
 * results: the position the driver reads back and the reports gathered in the capture log. User
 * actions report even when the position is already at its limit, except a track that changes
 * nothing. Positions set by the program move the thumb without a report.
 */
#include "contract/Realisation.h"

#include <climits>

namespace contract {
namespace {

using ui::ScrollAction;

class ScrollBarContract : public ContractTest<> {
protected:
    // May be called again within one test: each call makes another bar, and bar and driver then
    // refer to the newest. All of them report to the same log.
    void build(const ui::THIScrollBar::Settings& settings = {})
    {
        ui::THIScrollBar::Settings placed = settings;
        // Overwrites any rectangle the caller gave; the other settings pass through.
        placed.rect = {57, 10, 20, 110};
        bar = &scheme.make<ui::THIScrollBar>(surface, placed);
        // Linked before the start, so a report made while starting would be logged too.
        scheme.link(bar->onPosition, capture.input("position"));
        start();
        driver = stage->drive(*bar);
    }

    ui::THIScrollBar* bar = nullptr;
    std::unique_ptr<ScrollBarDriver> driver;
};

TEST_P(ScrollBarContract, StartsAtItsClampedPosition)
{
    struct Case {
        int position;
        int expected;
    };
    // The default range is 0 to 255, so 300 and -3 end at its limits.
    for (const Case& c : {Case{0, 0}, Case{7, 7}, Case{300, 255}, Case{-3, 0}}) {
        build({.position = c.position});
        EXPECT_EQ(driver->position(), c.expected);
    }
    EXPECT_TRUE(capture.log.empty());
}

TEST_P(ScrollBarContract, EveryKeyReportsThePosition)
{
    build();
    struct Step {
        ScrollKey key;
        int position;
    };
    // A line is 1 and a page 32: 1 + 32 = 33, 33 - 1 = 32, 255 - 32 = 223. Down at 255 and Up at 0
    // stay put but still report.
    const Step steps[] = {{ScrollKey::Down, 1},  {ScrollKey::PageDown, 33}, {ScrollKey::Up, 32},
                          {ScrollKey::End, 255}, {ScrollKey::Down, 255},    {ScrollKey::PageUp, 223},
                          {ScrollKey::Home, 0},  {ScrollKey::Up, 0},        {ScrollKey::PageUp, 0}};
    Log expected;
    for (const Step& s : steps) {
        driver->press(s.key);
        expected.push_back({"position", s.position});
        EXPECT_EQ(driver->position(), s.position);
    }
    EXPECT_EQ(capture.log, expected);
}

TEST_P(ScrollBarContract, EachActionStepsClampsAndReports)
{
    build();
    struct Step {
        ScrollAction action;
        // Matters to the Track rows alone; the others pass 0 and step from the current position.
        int track;
        int position;
    };
    // clang-format off
    const Step steps[] = {
        {ScrollAction::LineDown, 0, 1},   {ScrollAction::PageDown, 0, 33}, {ScrollAction::LineUp, 0, 32},
        {ScrollAction::Bottom, 0, 255},   {ScrollAction::LineDown, 0, 255}, {ScrollAction::PageDown, 0, 255},
        {ScrollAction::PageUp, 0, 223},   {ScrollAction::End, 0, 223},      {ScrollAction::Top, 0, 0},
        {ScrollAction::LineUp, 0, 0},     {ScrollAction::PageUp, 0, 0},     {ScrollAction::PageDown, 0, 32},
        {ScrollAction::Track, 100, 100},  {ScrollAction::Track, 999, 255},  {ScrollAction::Track, -5, 0},
        {ScrollAction::Track, INT_MAX, 255}, {ScrollAction::End, 0, 255},
    };
    // clang-format on
    Log expected;
    for (const Step& s : steps) {
        bar->userScrolled(s.action, s.track);
        // One report per row, also for End, which only repeats the position. Each Track row moves
        // the thumb (32, 100, 255, 0, 255), so it reports as well.
        expected.push_back({"position", s.position});
        EXPECT_EQ(driver->position(), s.position);
    }
    EXPECT_EQ(capture.log, expected);
}

TEST_P(ScrollBarContract, ATrackThatLeavesThePositionFiresNothing)
{
    build({.position = 255});
    // All three clamp to 255, where the bar already is: the comparison is with the clamped value,
    // not the raw track.
    for (int track : {255, 300, INT_MAX})
        bar->userScrolled(ScrollAction::Track, track);
    EXPECT_TRUE(capture.log.empty());
    EXPECT_EQ(driver->position(), 255);
}

TEST_P(ScrollBarContract, StepsOfItsOwnSettings)
{
    // From 19, a line down gives 22, clamped to 20; then 20 - 4 = 16, 16 - 3 = 13, and 13 - 4 = 9,
    // clamped to 10. The last page up stays at 10 and reports it again.
    build({.minimum = 10, .maximum = 20, .page = 4, .line = 3, .position = 19});
    bar->userScrolled(ScrollAction::LineDown);
    bar->userScrolled(ScrollAction::PageUp);
    bar->userScrolled(ScrollAction::LineUp);
    bar->userScrolled(ScrollAction::PageUp);
    bar->userScrolled(ScrollAction::PageUp);
    EXPECT_EQ(capture.log,
              (Log{{"position", 20}, {"position", 16}, {"position", 13}, {"position", 10}, {"position", 10}}));
    EXPECT_EQ(driver->position(), 10);
}

TEST_P(ScrollBarContract, SetPositionIsSilentAndClamped)
{
    build();
    struct Case {
        rt::TData position;
        int expected;
    };
    // Null counts as 0 and a numeric string as its number. Each expected position differs from the
    // one before, so a call that did nothing would show.
    for (const Case& c : {Case{17, 17}, Case{300, 255}, Case{-5, 0}, Case{"200", 200}, Case{rt::TData(), 0},
                          Case{999, 255}, Case{INT_MIN, 0}}) {
        bar->doPosition(c.position);
        EXPECT_EQ(driver->position(), c.expected);
    }
    EXPECT_TRUE(capture.log.empty());
}

// A mouse scroll is its step, then the end of it repeating the position.
TEST_P(ScrollBarContract, MouseStepsEndByRepeatingThePosition)
{
    build();
    driver->click(ScrollPart::DownArrow);
    // A trough click moves by a page, 1 + 32 = 33, and logs 33 twice: once for the step, once for
    // its end.
    driver->click(ScrollPart::TroughAfter);
    driver->click(ScrollPart::UpArrow);
    driver->click(ScrollPart::TroughBefore);
    EXPECT_EQ(capture.log,
              (Log{{"position", 1},
                   {"position", 1},
                   {"position", 33},
                   {"position", 33},
                   {"position", 32},
                   {"position", 32},
                   {"position", 0},
                   {"position", 0}}));
}

// The report comes after the thumb has moved, so a position the chain of the
// report sets is the one that stays.
TEST_P(ScrollBarContract, PositionSetByTheChainOfAnActionStays)
{
    build();
    // doPosition fires nothing, so the chain does not set itself off again. Without it the page
    // down would leave 32.
    const rt::EventInput setTo7{[&](rt::TData) { bar->doPosition(rt::TData(7)); }};
    scheme.link(bar->onPosition, setTo7);
    driver->press(ScrollKey::PageDown);
    EXPECT_EQ(driver->position(), 7);
}

INSTANTIATE_TEST_SUITE_P(Contract, ScrollBarContract, testing::ValuesIn(realisationsUnderTest()), RealisationName{});

} // namespace
} // namespace contract
