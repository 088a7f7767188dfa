// The program's start on the headless realisation: the information box or
// the window, each with the main's loop running until it is over.
#include "app/CommandLine.h"
#include "app/Start.h"
#include "ui/fake/FakeForm.h"
#include "ui/fake/FakeToolkit.h"

#include <gtest/gtest.h>

namespace {

TEST(Start, TheInfoBoxWaitsForTheUserThenTheLoopQuits)
{
    ui::fake::FakeToolkit toolkit;
    const char* const argv[] = {"brindlemax", "/ih"};
    bool quit = false;
    const auto runLoop = [&] {
        ASSERT_EQ(toolkit.infoBoxes().size(), 1u);
        EXPECT_EQ(toolkit.infoBoxes().front().title, infoBoxTitle);
        EXPECT_EQ(toolkit.infoBoxes().front().text, infoBoxText);
        EXPECT_FALSE(quit);
        toolkit.dismissInfoBox();
        EXPECT_TRUE(quit);
    };

    EXPECT_EQ(startProgram(toolkit, 2, argv, runLoop, [&] { quit = true; }), 0);
    EXPECT_EQ(toolkit.window(), nullptr);
    EXPECT_TRUE(toolkit.infoBoxes().empty());
}

// The window shows at once; the startup timer, made through the toolkit,
// ticks once and stops.
TEST(Start, TheWindowShowsAndItsStartupTimerTicksOnce)
{
    ui::fake::FakeToolkit toolkit;
    const char* const argv[] = {"brindlemax"};
    const auto runLoop = [&] {
        ASSERT_NE(toolkit.window(), nullptr);
        EXPECT_TRUE(toolkit.window()->shown());
        EXPECT_TRUE(toolkit.infoBoxes().empty());
        ASSERT_EQ(toolkit.timers().size(), 2u);
        ui::fake::FakeTimer& startup = *toolkit.timers()[1];
        EXPECT_TRUE(startup.running());
        startup.elapse();
        EXPECT_FALSE(startup.running());
        EXPECT_FALSE(toolkit.timers()[0]->running());
    };

    EXPECT_EQ(startProgram(toolkit, 1, argv, runLoop, [] {}), 0);
    EXPECT_EQ(toolkit.window(), nullptr);
}

} // namespace
