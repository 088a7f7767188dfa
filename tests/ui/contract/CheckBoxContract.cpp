/*
 * Holds each check box realisation to one set of rules for its state and events. A test builds a
 * box with both events linked to the capture, acts on it through the program's doCheck or the
 * driver's user input, then compares the log, the state the driver sees and the box's own checked
 * value.
 */
#include "contract/Realisation.h"

namespace contract {
namespace {

class CheckBoxContract : public ContractTest<> {
protected:
    // The events are linked before start(), so anything fired while starting would be in the log.
    // Calling it again makes another box and replaces the driver.
    void build(bool checked)
    {
        box = &scheme.make<ui::THICheckBox>(
            surface, ui::THICheckBox::Settings{.rect = {5, 5, 100, 20}, .caption = "Общий анод", .checked = checked});
        scheme.link(box->onCheck, capture.input("check"));
        scheme.link(box->onClick, capture.input("click"));
        start();
        driver = stage->drive(*box);
    }

    ui::THICheckBox* box = nullptr;
    std::unique_ptr<CheckBoxDriver> driver;
};

TEST_P(CheckBoxContract, StartsAsSetAndFiresNothing)
{
    for (bool checked : {false, true}) {
        build(checked);
        EXPECT_EQ(driver->checked(), checked);
        EXPECT_EQ(box->checked.get(), rt::TData(checked ? 1 : 0));
    }
    EXPECT_TRUE(capture.log.empty());
}

TEST_P(CheckBoxContract, SetStateAlwaysFiresCheckAndNeverClick)
{
    build(false);
    struct Case {
        rt::TData value;
        int state;
    };
    // Only the integer 0 clears the box: an empty value, the text "0" and 0.0 all set it. Repeated
    // values show that the event fires without a change too.
    const Case cases[] = {{0, 0},   {0, 0}, {1, 1},  {1, 1},   {rt::TData(), 1},
                          {"0", 1}, {5, 1}, {-1, 1}, {0.0, 1}, {0, 0}};
    for (const Case& c : cases) {
        capture.log.clear();
        box->doCheck(c.value);
        EXPECT_EQ(capture.log, (Log{{"check", c.state}}));
        EXPECT_EQ(driver->checked(), c.state == 1);
        EXPECT_EQ(box->checked.get(), rt::TData(c.state));
    }
}

TEST_P(CheckBoxContract, UserClickTogglesThenFiresCheckThenClickWithTheNewState)
{
    build(false);
    driver->click();
    driver->click();
    EXPECT_EQ(capture.log, (Log{{"check", 1}, {"click", 1}, {"check", 0}, {"click", 0}}));
    EXPECT_FALSE(driver->checked());
    EXPECT_EQ(box->checked.get(), rt::TData(0));
}

TEST_P(CheckBoxContract, SpaceBarCountsAsAClick)
{
    build(false);
    driver->pressSpace();
    EXPECT_EQ(capture.log, (Log{{"check", 1}, {"click", 1}}));
    EXPECT_TRUE(driver->checked());
}

// A chain that sets the box from inside its check event: the click that
// follows still carries the state the user's click left, as it was read
// before the check event fired.
TEST_P(CheckBoxContract, ClickCarriesTheClickedStateEvenWhenTheCheckChainSetsTheBox)
{
    build(false);
    // Acts on 1 only, because doCheck fires the check event again, now with 0; without the
    // condition the chain would call itself endlessly.
    const rt::EventInput reset{[&](rt::TData state) {
        if (state.toInt() == 1)
            box->doCheck(rt::TData(0));
    }};
    scheme.link(box->onCheck, reset); // in place of the capture
    driver->click();

    EXPECT_EQ(capture.log, (Log{{"click", 1}}));
    EXPECT_FALSE(driver->checked());
}

// Runs every test above once for each realisation in the list.
INSTANTIATE_TEST_SUITE_P(Contract, CheckBoxContract, testing::ValuesIn(realisationsUnderTest()), RealisationName{});

} // namespace
} // namespace contract
