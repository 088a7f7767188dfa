/*
 * Runs the complete main window scheme on the headless toolkit and checks it from construction
 * through start() to the user's clicks. Construction leaves the window hidden with just the
 * startup timer armed; start() shows it and sets the initial texts and boxes; the startup tick
 * then resets the anode box. Time moves only when a test ticks a clock, so tests of a later stage
 * first go through the earlier ones. Control states are read from the fakes, memo texts from the
 * scheme's own properties. The remaining tests cover container hosts, placement, focus order and
 * the status bar.
 */
#include "MainWindowFixture.h"
#include "support/Capture.h"
#include "ui/Text.h"

namespace {

using ui::fake::fakeOf;

class MainWindowSchemeTest : public MainWindowFixture {
protected:
    ui::fake::FakeCheckBox& stayOnTopBox() const { return fakeOf(scheme.stayOnTopBox); }
};

TEST_F(MainWindowSchemeTest, BuildsTheWindowHiddenWithItsTimers)
{
    EXPECT_FALSE(window().shown());
    EXPECT_EQ(window().caption(), "Brindlemax и конвертер текста в коды для LED индикатора");

    ASSERT_EQ(clocks.count(), 2u);
    // A running reconvert timer here would mean a conversion was asked for before anything
    // happened.
    EXPECT_FALSE(reconvertClock().running());
    EXPECT_TRUE(startupClock().running());
    EXPECT_EQ(startupClock().interval(), 10);
}

// Each container host carries its instance's class name and its kind's
// outer points; the digit cells are numbered from the left.
TEST_F(MainWindowSchemeTest, ContainerHostsCarryTheirClassNamesAndPoints)
{
    struct Host {
        const rt::THIMultiElement& host;
        const char* className;
        rt::OuterPoints points;
    };
    // Points that are not named keep their defaults, and the loop below compares all four kinds,
    // so an extra point on a host fails too.
    const rt::OuterPoints cellPoints{.inputs = 1};
    const rt::OuterPoints selectorPoints{.inputs = 1, .dataOutputs = 1};
    const Host hosts[] = {
        {scheme.segmentEditorPanel, "TClassChildPanel_6C622A0", {.inputs = 2, .dataInputs = 1}},
        {scheme.codeSplitter, "TClassMultiElement_6C64A80", {.inputs = 1, .outputs = 16, .dataInputs = 1}},
        {scheme.maskSelector, "TClassMultiElement_6DD0030", selectorPoints},
        {scheme.padSelector, "TClassMultiElement_6DD0240", selectorPoints},
        {scheme.digitCell(1), "TClassChildPanel_6C637F0", cellPoints},
        {scheme.digitCell(12), "TClassChildPanel_6C64710", cellPoints},
        {scheme.digitCell(13), "TClassChildPanel_6DD0660", cellPoints},
        {scheme.digitCell(16), "TClassChildPanel_6DD0A80", cellPoints},
    };
    for (const Host& h : hosts) {
        // The checks are shared by all hosts, so the trace is what tells which one failed.
        SCOPED_TRACE(h.className);
        EXPECT_EQ(h.host.className(), h.className);
        EXPECT_EQ(h.host.points().inputs, h.points.inputs);
        EXPECT_EQ(h.host.points().outputs, h.points.outputs);
        EXPECT_EQ(h.host.points().dataInputs, h.points.dataInputs);
        EXPECT_EQ(h.host.points().dataOutputs, h.points.dataOutputs);
        EXPECT_NE(h.host.inner(), nullptr);
    }
}

TEST_F(MainWindowSchemeTest, NothingIsDeliveredBeforeStart)
{
    // The startup timer is already running at this stage, but a tick of it must not reach the box
    // or the window until start() has been called.
    startupClock().tick();
    EXPECT_FALSE(stayOnTopBox().checked());
    EXPECT_FALSE(window().stayOnTop());
}

TEST_F(MainWindowSchemeTest, StartChecksStayOnTopAndShowsTheInitialState)
{
    scheme.start();

    EXPECT_TRUE(window().shown());
    EXPECT_TRUE(stayOnTopBox().checked());
    EXPECT_TRUE(window().stayOnTop());
    EXPECT_FALSE(anodeBox().checked());
    // The literals in this source are UTF-8 while the memo holds Windows-1251 bytes, so the
    // expected text is converted before the comparison.
    EXPECT_EQ(scheme.codeMemo.text.get(),
              rt::TData(rt::cp1251FromUtf8("Вверх вводится текст.\r\n"
                                           "Здесь появляется 7SegLED-код в виде \"$xx,\"\r\n"
                                           "Сегменты в байте расположены так: %HGFEDCBA")));
    EXPECT_EQ(scheme.inputMemo.text.get(), rt::TData(""));
}

// Centred by its outer size, the status bar's room and the frame included.
TEST_F(MainWindowSchemeTest, TheWindowIsCentredOnItsScreen)
{
    scheme.start();
    const ui::Size outer = window().outerSize();
    // Half of the space left over goes to each side: an outer width of 960 would put the left edge
    // at (1920 - 960) / 2 = 480.
    EXPECT_EQ(window().topLeft(), (ui::Point{(1920 - outer.width) / 2, (1080 - outer.height) / 2}));
}

TEST_F(MainWindowSchemeTest, StartupTimerResetsTheAnodeBoxOnceWithoutReconverting)
{
    testing_support::Capture capture;
    // Linked before start() so that no check event can go by unrecorded.
    scheme.link(scheme.commonAnodeBox.onCheck, capture.input("anode check"));
    scheme.start();

    startupClock().tick();
    // The second tick shows that the timer stopped itself after the first: the log still holds a
    // single entry, with the value 0 for an unchecked box.
    startupClock().tick();

    EXPECT_EQ(capture.log, (std::vector<testing_support::Capture::Entry>{{"anode check", 0}}));
    EXPECT_FALSE(startupClock().running());
    // A reset made by the program must not ask for a conversion, unlike the user's click in the
    // next test.
    EXPECT_FALSE(reconvertClock().running());
}

TEST_F(MainWindowSchemeTest, UserClickOnTheAnodeBoxStartsTheReconvertTimer)
{
    scheme.start();
    startupClock().tick();

    // The click goes through the window at a point just inside the box's left edge and halfway
    // down, so finding the control under the mouse is tested as well.
    const ui::Rect box = anodeBox().place();
    window().click({box.left + 5, box.top + box.height / 2});

    EXPECT_TRUE(anodeBox().checked());
    EXPECT_TRUE(reconvertClock().running());
    reconvertClock().tick();
    // The timer fires once for each request and stops on its own tick.
    EXPECT_FALSE(reconvertClock().running());
}

TEST_F(MainWindowSchemeTest, StayOnTopFollowsItsBox)
{
    scheme.start();
    const ui::Point before = window().topLeft();

    // The box is checked after start(), so this click clears it.
    stayOnTopBox().click();
    EXPECT_FALSE(stayOnTopBox().checked());
    EXPECT_FALSE(window().stayOnTop());

    stayOnTopBox().click();
    EXPECT_TRUE(stayOnTopBox().checked());
    EXPECT_TRUE(window().stayOnTop());
    EXPECT_EQ(window().topLeft(), before);
}

// The window's own controls first, then the segment editor's fields.
TEST_F(MainWindowSchemeTest, TabVisitsTheControlsInCreationOrderAndShiftTabGoesBack)
{
    scheme.start();
    inputEdit().click({});
    std::vector<ui::fake::FakeControl*> forward{toolkit.focus()};
    // Entry i is the control focused after i Tabs; the way back below must visit the same entries
    // in reverse, ending on the input memo.
    for (int i = 0; i < 16; ++i) {
        toolkit.tab();
        forward.push_back(toolkit.focus());
    }
    EXPECT_EQ(forward[0], &inputEdit());
    EXPECT_EQ(forward[1], &codeEdit());
    EXPECT_EQ(forward[2], &anodeBox());
    EXPECT_EQ(forward[3], &stayOnTopBox());
    EXPECT_TRUE(dynamic_cast<ui::fake::FakeEdit*>(forward[4]));

    for (int i = 16; i > 0; --i) {
        toolkit.tab(true);
        EXPECT_EQ(toolkit.focus(), forward[i - 1]) << "step back to " << i - 1;
    }
}

// The client area keeps its design size, 954 x 232 inside the 960 x 260 outer
// size, and the status bar's room is added below it.
TEST_F(MainWindowSchemeTest, TheStatusBarStandsBelowTheClientAreaWithItsLine)
{
    scheme.start();
    // The bar takes nothing from the client area, whose height stays 232; its room is reserved
    // below, as the last check confirms.
    EXPECT_EQ(window().clientSize(), (ui::Size{954, 232}));
    EXPECT_EQ(fakeOf(scheme.statusBar).text(),
              ui::utf16FromUtf8("Brindlemax 1.0 · вопросы и пожелания: brindlemax@example.org"));
    EXPECT_EQ(window().reservedBelow(), fakeOf(scheme.statusBar).height());
}

} // namespace
