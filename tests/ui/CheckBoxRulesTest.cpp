/*
 * Checks the event rules of ui::THICheckBox on the fake toolkit: which events fire, in what order
 * and with which state. Each test calls build, then may act through doCheck as a scheme would or
 * through the fake's click as a user would, and compares the captured log, often with the
 * control's state as well.
 */
#include "support/Capture.h"
#include "support/FakeWindow.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

class CheckBoxRules : public testing_support::FakeWindowFixture {
protected:
    // Calling it again makes another box in the same scheme and moves both pointers to it.
    void build(bool checked)
    {
        box = &scheme.make<ui::THICheckBox>(surface, ui::THICheckBox::Settings{.checked = checked});
        fake = &ui::fake::fakeOf(*box);
        scheme.link(box->onCheck, capture.input("check"));
        scheme.link(box->onClick, capture.input("click"));
        start();
    }

    ui::THICheckBox* box = nullptr;
    ui::fake::FakeCheckBox* fake = nullptr;
};

TEST_F(CheckBoxRules, StartsAsSetAndFiresNothing)
{
    for (bool checked : {false, true}) {
        build(checked);
        EXPECT_EQ(fake->checked(), checked);
        EXPECT_EQ(box->checked.get(), rt::TData(checked ? 1 : 0));
    }
    EXPECT_TRUE(capture.log.empty());
}

TEST_F(CheckBoxRules, SetStateAlwaysFiresCheckAndNeverClick)
{
    build(false);
    struct Case {
        rt::TData value;
        int state;
    };
    // Integer 0 alone unchecks; nothing, "0" and 0.0 check the box, matching TData::truth. Values
    // repeat because an unchanged state must still fire.
    const Case cases[] = {{0, 0}, {0, 0}, {1, 1}, {1, 1}, {rt::TData(), 1}, {"0", 1}, {5, 1}, {-1, 1}, {0.0, 1}, {0, 0}};
    for (const Case& c : cases) {
        capture.log.clear();
        box->doCheck(c.value);
        EXPECT_EQ(capture.log, (Log{{"check", c.state}}));
        EXPECT_EQ(fake->checked(), c.state == 1);
        EXPECT_EQ(box->checked.get(), rt::TData(c.state));
    }
}

TEST_F(CheckBoxRules, UserClickFiresCheckThenClickWithTheNewState)
{
    build(false);
    fake->click();
    fake->click();
    EXPECT_EQ(capture.log, (Log{{"check", 1}, {"click", 1}, {"check", 0}, {"click", 0}}));
}

// A chain that sets the box from inside its check event: the click that
// follows still carries the state the user's click left, as it was read
// before the check event fired.
TEST_F(CheckBoxRules, ClickCarriesTheClickedStateEvenWhenTheCheckChainSetsTheBox)
{
    build(false);
    const rt::EventInput reset{[&](rt::TData state) {
        // doCheck fires check again, now with 0; testing for 1 ends that recursion.
        if (state.toInt() == 1)
            box->doCheck(rt::TData(0));
    }};
    // This link takes the place of the one build made, so the expected log has no check entry.
    scheme.link(box->onCheck, reset);
    scheme.link(box->onClick, capture.input("click"));
    fake->click();

    EXPECT_EQ(capture.log, (Log{{"click", 1}}));
    EXPECT_FALSE(fake->checked());
}

} // namespace
