// Thousands of seeded random user actions on the real main window, each
// followed by a check of every view against what the actions must have left.
// BRINDLEMAX_RANDOM_SEED picks the stream, BRINDLEMAX_RANDOM_ACTIONS its length.
#include "ActionSource.h"
#include "RandomSession.h"
#include "Shrink.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

namespace random_input {

namespace {

// A fixed seed makes a run without settings repeatable.
constexpr std::uint64_t defaultSeed = 20240611;
constexpr std::size_t defaultActions = 20000;

// An unset or empty variable gives the default. Base 0 lets the prefix choose the number system,
// so 0x10 is read as 16 and 010 as 8.
std::uint64_t seedFromEnvironment()
{
    const char* text = std::getenv("BRINDLEMAX_RANDOM_SEED");
    return text && *text ? std::strtoull(text, nullptr, 0) : defaultSeed;
}

// Read by the same rules as the seed, prefix included.
std::size_t actionsFromEnvironment()
{
    const char* text = std::getenv("BRINDLEMAX_RANDOM_ACTIONS");
    return text && *text ? static_cast<std::size_t>(std::strtoull(text, nullptr, 0)) : defaultActions;
}

// Actions are generated one at a time and recorded as they run, until the count is reached or a
// step fails. A failure is then shrunk to a shorter list and reported with its seed.
TEST(RandomInput, EveryViewAgreesAfterEachOfThousandsOfActions)
{
    const std::uint64_t seed = seedFromEnvironment();
    const std::size_t count = actionsFromEnvironment();
    std::vector<Action> actions;
    actions.reserve(count);
    std::optional<Failure> failure;
    Coverage coverage;

    const auto started = std::chrono::steady_clock::now();
    {
        // The session lives only in this block, so its coverage has to be copied out before the
        // block ends. The measured time includes building and destroying it.
        Session session;
        ActionSource source(seed);
        while (actions.size() < count && !failure) {
            // The source is given the live session, so the next action may depend on its present
            // state. Recording the actions is what lets a run be repeated later without the
            // source.
            actions.push_back(source.next(session));
            failure = session.step(actions.size() - 1, actions.back());
        }
        coverage = session.coverage();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << "random input: seed " << seed << ", " << actions.size() << " actions in " << took.count() << " s ("
              << 1e6 * took.count() / static_cast<double>(actions.size()) << " us per action, checks included)\n"
              << coverage.summary() << '\n';

    if (!failure) {
        EXPECT_EQ(actions.size(), count);
        return;
    }
    // Steps count from 0, so the failing action is kept as the last one: a failure at step 4
    // leaves five actions.
    actions.resize(failure->step + 1);
    // The failure's kind goes along with replay so that the search can tell this failure from a
    // different one met on a shorter list.
    const std::vector<Action> shortest = shrink(actions, failure->kind, replay, std::chrono::seconds(120));
    // The shortened list is run once more for its own details, which can differ from those of the
    // long run.
    const std::optional<Failure> again = replay(shortest);
    ADD_FAILURE() << "seed " << seed << " (BRINDLEMAX_RANDOM_SEED), action " << failure->step + 1 << " of " << count
                  << " failed:\n"
                  << failure->details << "shortest reproduction found, " << shortest.size() << " actions:\n"
                  << describe(shortest) << "\nwhich fails with:\n"
                  << (again ? again->details : std::string("(nothing: the failure did not repeat)\n"));
}

// Shrunk runs of faults the stream found, as the test printed them.
TEST(RandomInput, ShrunkRunsOfFoundFaultsReplayCleanly)
{
    // fault says what once went wrong and serves as the message if it returns. Each list is
    // replayed in a session of its own, so the entries do not affect one another.
    struct Regression {
        const char* fault;
        std::vector<Action> actions;
    };
    const Regression regressions[] = {
        {"the Hex field's typing limit kept the first half of a pasted character beyond the first plane",
         {
             keys(Target::ScrollBar, {Stroke::PageUp}),
             paste(Target::HexField, u"\U0001F600\u0109\u04539990 $06,$5B,"),
         }},
        {"the memos read a no-break space as a space",
         {
             type(Target::InputMemo, u" \u043B\u00A0"),
         }},
    };
    for (const Regression& regression : regressions) {
        const std::optional<Failure> failure = replay(regression.actions);
        EXPECT_FALSE(failure) << regression.fault << ":\n" << (failure ? failure->details : "");
    }
}

// One action can edit both memos, Tab moving the focus between them: the
// later edit decides whether the code memo must hold a conversion.
TEST(RandomInput, EditsOfBothMemosInOneActionAreJudgedInTheirOrder)
{
    // Tab leads from the input memo to the code memo. In the second run the space edits the input
    // and the 5 then edits the codes by hand, so the hand edit stands. The third run goes the
    // other way: the 5 typed after Shift+Tab lands in the input memo, so a conversion comes last.
    const std::vector<Action> runs[] = {
        {type(Target::InputMemo, u""), keys(Target::Focused, {Stroke::Return, Stroke::Tab, Stroke::Space})},
        {type(Target::InputMemo, u""), keys(Target::Focused, {Stroke::Space, Stroke::Tab, Stroke::Five})},
        {keys(Target::CodeMemo, {Stroke::Five, Stroke::ShiftTab, Stroke::Five})},
    };
    for (const std::vector<Action>& run : runs) {
        const std::optional<Failure> failure = replay(run);
        EXPECT_FALSE(failure) << describe(run) << '\n' << (failure ? failure->details : "");
    }
}

// The checks can fail: views changed behind the program's back are caught.
TEST(RandomInput, TheChecksSeeAViewThatDisagrees)
{
    {
        Session session;
        // The step before the tampering must pass, so that the failure that follows can come only
        // from the changed view.
        ASSERT_FALSE(session.step(0, startupTick()));
        session.panel().decField->setText(u"12");
        // The reconvert timer is not running here, so this tick does nothing but give step() a
        // reason to run its checks.
        const auto failure = session.step(1, reconvertTick());
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind, "Dec field");
    }
    {
        Session session;
        // Shown in the scene behind the program's back.
        session.scene().setVisible(const_cast<ui::DrawnPicture&>(*session.panel().lit[3]), true);
        const auto failure = session.step(0, startupTick());
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind, "segment pictures");
    }
    {
        Session session;
        ASSERT_FALSE(session.step(0, startupTick()));
        ASSERT_FALSE(session.step(1, type(Target::InputMemo, u"12")));
        // Typing into the memo leaves the pattern at 7, whose scroll position is 7, so 200
        // contradicts it.
        session.panel().scrollBar->setPosition(200);
        const auto failure = session.step(2, reconvertTick());
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->kind, "scroll bar");
    }
}

// The shrinker keeps only what the failure needs.
TEST(RandomInput, ShrinkingKeepsOnlyTheActionsTheFailureNeeds)
{
    // The list holds drags to 0 through 299, of which only two matter to the failure.
    std::vector<Action> actions;
    for (int i = 0; i < 300; ++i)
        actions.push_back(drag({i}));
    // Fails of kind "pair" at the first drag(200) after a drag(17).
    const auto fails = [](const std::vector<Action>& candidate) -> std::optional<Failure> {
        bool armed = false;
        for (std::size_t i = 0; i < candidate.size(); ++i) {
            // Once a 17 has been met the flag stays set, so a 200 that comes before the 17 does
            // not fail. The order of the two is part of the failure.
            armed = armed || candidate[i].positions[0] == 17;
            if (armed && candidate[i].positions[0] == 200)
                return Failure{.step = i, .kind = "pair", .details = {}};
        }
        return std::nullopt;
    };
    const std::vector<Action> shortest = shrink(actions, "pair", fails, std::chrono::seconds(60));
    // The size is asserted first because both entries are indexed below.
    ASSERT_EQ(shortest.size(), 2u);
    EXPECT_EQ(shortest[0].positions[0], 17);
    EXPECT_EQ(shortest[1].positions[0], 200);
}

} // namespace

} // namespace random_input
