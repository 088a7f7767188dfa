#include "support/Capture.h"
#include "support/FakeWindow.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using testing_support::Capture;
using ui::ScrollAction;
using Log = std::vector<Capture::Entry>;

class ScrollBarRules : public testing_support::FakeWindowFixture {
protected:
    void build(const ui::THIScrollBar::Settings& settings = {})
    {
        bar = &scheme.make<ui::THIScrollBar>(surface, settings);
        fake = &ui::fake::fakeOf(*bar);
        scheme.link(bar->onPosition, capture.input("position"));
        start();
    }

    ui::THIScrollBar* bar = nullptr;
    ui::fake::FakeScrollBar* fake = nullptr;
};

TEST_F(ScrollBarRules, StartsAtItsClampedPosition)
{
    struct Case {
        int position;
        int expected;
    };
    for (const Case& c : {Case{0, 0}, Case{7, 7}, Case{300, 255}, Case{-3, 0}}) {
        build({.position = c.position});
        EXPECT_EQ(fake->position(), c.expected);
    }
    EXPECT_TRUE(capture.log.empty());
}

TEST_F(ScrollBarRules, EachActionStepsClampsAndReports)
{
    build();
    struct Step {
        ScrollAction action;
        int track;
        int position;
    };
    const Step steps[] = {
        {ScrollAction::LineDown, 0, 1},   {ScrollAction::PageDown, 0, 33}, {ScrollAction::LineUp, 0, 32},
        {ScrollAction::Bottom, 0, 255},   {ScrollAction::LineDown, 0, 255}, {ScrollAction::PageDown, 0, 255},
        {ScrollAction::PageUp, 0, 223},   {ScrollAction::End, 0, 223},      {ScrollAction::Top, 0, 0},
        {ScrollAction::LineUp, 0, 0},     {ScrollAction::PageUp, 0, 0},     {ScrollAction::PageDown, 0, 32},
        {ScrollAction::Track, 100, 100},  {ScrollAction::Track, 999, 255},  {ScrollAction::Track, -5, 0},
        {ScrollAction::Track, INT_MAX, 255}, {ScrollAction::End, 0, 255},
    };
    Log expected;
    for (const Step& s : steps) {
        bar->userScrolled(s.action, s.track);
        expected.push_back({"position", s.position});
        EXPECT_EQ(fake->position(), s.position);
    }
    EXPECT_EQ(capture.log, expected);
}

// Qt reports a drag as its moves and the release; Windows repeats the last
// position as the thumb is let go, before the end of the scroll. Both report
// each new position once and the release once.
TEST_F(ScrollBarRules, ADragReportsEachNewPositionOnceAndTheReleaseOnce)
{
    struct Report {
        ScrollAction action;
        int track;
    };
    using Drag = std::vector<Report>;
    const Drag moves{{ScrollAction::Track, 40}, {ScrollAction::Track, 40}, {ScrollAction::Track, 90}};
    struct Case {
        const char* toolkit;
        Drag release;
    };
    for (const Case& c : {Case{"Qt", {{ScrollAction::End, 0}}},
                          Case{"Windows", {{ScrollAction::Track, 90}, {ScrollAction::End, 0}}}}) {
        SCOPED_TRACE(c.toolkit);
        capture.log.clear();
        build({.position = 5});
        for (const Drag* part : {&moves, &c.release})
            for (const Report& r : *part)
                bar->userScrolled(r.action, r.track);
        EXPECT_EQ(capture.log, (Log{{"position", 40}, {"position", 90}, {"position", 90}}));
        EXPECT_EQ(fake->position(), 90);
    }
}

TEST_F(ScrollBarRules, ATrackThatLeavesThePositionFiresNothing)
{
    build({.position = 255});
    for (int track : {255, 300, INT_MAX})
        bar->userScrolled(ScrollAction::Track, track);
    EXPECT_TRUE(capture.log.empty());
    EXPECT_EQ(fake->position(), 255);
}

TEST_F(ScrollBarRules, StepsOfItsOwnSettings)
{
    build({.minimum = 10, .maximum = 20, .page = 4, .line = 3, .position = 19});
    bar->userScrolled(ScrollAction::LineDown);
    bar->userScrolled(ScrollAction::PageUp);
    bar->userScrolled(ScrollAction::LineUp);
    bar->userScrolled(ScrollAction::PageUp);
    bar->userScrolled(ScrollAction::PageUp);
    EXPECT_EQ(capture.log, (Log{{"position", 20}, {"position", 16}, {"position", 13}, {"position", 10},
                                {"position", 10}}));
}

TEST_F(ScrollBarRules, SetPositionIsSilentAndClamped)
{
    build();
    struct Case {
        rt::TData position;
        int expected;
    };
    for (const Case& c : {Case{17, 17}, Case{300, 255}, Case{-5, 0}, Case{"200", 200}, Case{rt::TData(), 0},
                          Case{999, 255}, Case{INT_MIN, 0}}) {
        bar->doPosition(c.position);
        EXPECT_EQ(fake->position(), c.expected);
    }
    EXPECT_TRUE(capture.log.empty());
}

// A mouse scroll is its step, then the end of it repeating the position.
TEST_F(ScrollBarRules, MouseScrollsEndByRepeatingThePosition)
{
    build();
    using ui::fake::ScrollPart;
    fake->click(ScrollPart::DownArrow);
    fake->click(ScrollPart::TroughAfter);
    fake->click(ScrollPart::UpArrow);
    fake->drag({5, 9});
    fake->click(ScrollPart::TroughBefore);
    EXPECT_EQ(capture.log, (Log{{"position", 1},
                                {"position", 1},
                                {"position", 33},
                                {"position", 33},
                                {"position", 32},
                                {"position", 32},
                                {"position", 5},
                                {"position", 9},
                                {"position", 9},
                                {"position", 0},
                                {"position", 0}}));
}

// The report comes after the thumb has moved, so a position the chain of the
// report sets is the one that stays.
TEST_F(ScrollBarRules, PositionSetByTheChainOfAnActionStays)
{
    build();
    const rt::EventInput setTo7{[&](rt::TData) { bar->doPosition(rt::TData(7)); }};
    scheme.link(bar->onPosition, setTo7);
    bar->userScrolled(ScrollAction::PageDown);
    EXPECT_EQ(fake->position(), 7);
}

} // namespace
