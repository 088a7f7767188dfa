#include "support/Capture.h"
#include "support/FakeWindow.h"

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
    for (const Case& c :
         {Case{"Qt", {{ScrollAction::End, 0}}}, Case{"Windows", {{ScrollAction::Track, 90}, {ScrollAction::End, 0}}}}) {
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

// A drag on the fake: each new position, then the release repeating the last.
TEST_F(ScrollBarRules, FakeDragReportsItsPositionsThenTheRelease)
{
    build();
    fake->drag({5, 9});
    EXPECT_EQ(capture.log, (Log{{"position", 5}, {"position", 9}, {"position", 9}}));
    EXPECT_EQ(fake->position(), 9);
}

} // namespace
