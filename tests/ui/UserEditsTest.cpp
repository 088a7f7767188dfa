#include "support/Capture.h"
#include "support/ExceptionsCaught.h"
#include "support/FakeWindow.h"

#include "ui/UserEdits.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using testing_support::Capture;
using ui::fake::FakeMemo;
using ui::fake::Key;
using Log = std::vector<Capture::Entry>;

// When the rules hear of a change to a text control: the program's own texts
// never, a user's edit once, after the control is done with it.
class UserEdits : public testing_support::FakeWindowFixture {
protected:
    UserEdits()
    {
        scheme.link(memo.onChange, capture.input("change"));
        start();
    }

    ui::THIMemo& memo = scheme.make<ui::THIMemo>(surface, ui::THIMemo::Settings{.text = "abc"});
    FakeMemo& fake = ui::fake::fakeOf(memo);
};

TEST_F(UserEdits, AreReportedOnceAfterTheInputOrFromTheEventLoop)
{
    struct Case {
        const char* name;
        std::function<void(FakeMemo&)> act;
        Log atOnce;
        Log fromTheLoop;
    };
    const Case cases[] = {
        {"a key", [](FakeMemo& m) { m.type("x"); }, {{"change", "abcx"}}, {}},
        {"each key of several", [](FakeMemo& m) { m.type("xy"); }, {{"change", "abcx"}, {"change", "abcxy"}}, {}},
        // Taking out the selection and putting in the paste: two changes.
        {"a paste over a selection",
         [](FakeMemo& m) {
             m.press(Key::CtrlA);
             m.paste("z");
         },
         {{"change", "z"}},
         {}},
        {"a key that changes nothing", [](FakeMemo& m) { m.press(Key::End); }, {}, {}},
        {"a paste from the menu", [](FakeMemo& m) { m.pasteFromMenu("z"); }, {}, {{"change", "abcz"}}},
        {"two menu pastes before the loop runs",
         [](FakeMemo& m) {
             m.pasteFromMenu("y");
             m.pasteFromMenu("z");
         },
         {},
         {{"change", "abcyz"}}},
        {"a key while a menu paste waits",
         [](FakeMemo& m) {
             m.pasteFromMenu("y");
             m.type("z");
         },
         {},
         {{"change", "abcyz"}}},
        {"the program's texts",
         [this](FakeMemo&) {
             memo.doAdd(rt::TData("line"));
             memo.doClear({});
             capture.log.clear(); // what the rules fire for them
         },
         {},
         {}},
    };
    for (const Case& c : cases) {
        fake.setText(u"abc");
        fake.place(3);
        capture.log.clear();
        c.act(fake);
        EXPECT_EQ(capture.log, c.atOnce) << c.name;
        capture.log.clear();
        toolkit.processEvents();
        EXPECT_EQ(capture.log, c.fromTheLoop) << c.name;
    }
}

// The report may set the text again; that text is the program's.
TEST_F(UserEdits, TheProgramsTextFromInsideTheReportIsNotReported)
{
    std::vector<rt::TData> heard;
    const rt::EventInput rewrite{[&](rt::TData text) {
        heard.push_back(text);
        if (text != rt::TData())
            memo.doClear({});
    }};
    scheme.link(memo.onChange, rewrite);
    fake.type("x");
    fake.pasteFromMenu("y");
    toolkit.processEvents();

    EXPECT_EQ(heard, (std::vector<rt::TData>{"xabc", {}, "y", {}}));
    EXPECT_EQ(fake.content(), u"");
}

} // namespace

namespace {

// A set-text or an input handling that throws must not leave the rules
// thinking the program, or an input, is still at work.
TEST(UserEditsRule, AThrowingChangeLeavesTheUsersEditsReported)
{
    if (!testing_support::exceptionsCaught)
        GTEST_SKIP() << testing_support::noExceptionsCaught;
    int reports = 0;
    int deferred = 0;
    ui::UserEdits edits([&] { ++reports; }, [&] { ++deferred; });
    const auto throwing = [] { throw std::runtime_error("no room"); };

    EXPECT_THROW(edits.byProgram(throwing), std::runtime_error);
    EXPECT_THROW(edits.duringInput(throwing), std::runtime_error);
    edits.changed();
    EXPECT_EQ(deferred, 1); // not inside an input any more: deferred
    edits.deferredCame();
    EXPECT_EQ(reports, 1); // and not taken for the program's own change
}

} // namespace
