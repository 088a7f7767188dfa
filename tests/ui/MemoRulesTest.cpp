#include "support/FakeWindow.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

namespace {

using ui::fake::Key;

std::u16string u16(const char* utf8)
{
    return ui::utf16FromUtf8(utf8);
}

TEST(MemoReadRule, DropsOneFinalBreakAfterANonEmptyLastLine)
{
    struct Case {
        const char* plain;
        const char* read;
    };
    const Case cases[] = {
        {"", ""},       {"a", "a"},           {"a\nb", "a\r\nb"},   {"a\n", "a"}, {"a\n\n", "a\r\n\r\n"},
        {"\n", "\r\n"}, {"\n\n", "\r\n\r\n"}, {"a\nb\n", "a\r\nb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::THIMemo::readRule(c.plain), c.read) << c.plain;
}

// The fake's own record of how the memo got its text: a user's text within
// the code page stands as typed, one outside it is set again by the rules.
class FakeMemoRewrites : public testing_support::FakeWindowFixture {
protected:
    FakeMemoRewrites() { start(); }

    ui::fake::FakeMemo& build(const char* text)
    {
        return ui::fake::fakeOf(scheme.make<ui::THIMemo>(surface, ui::THIMemo::Settings{.text = text}));
    }
};

TEST_F(FakeMemoRewrites, OnlyUserTextOutsideTheCodePage)
{
    auto& outside = build("tail");
    outside.press(Key::Home);
    const int outsideBefore = outside.programSets();
    outside.paste("Ж€✓😀z");
    EXPECT_EQ(outside.content(), u16("Ж€??ztail"));
    EXPECT_GT(outside.programSets(), outsideBefore);

    auto& within = build("");
    const int withinBefore = within.programSets();
    within.type("Ёж");
    EXPECT_EQ(within.content(), u16("Ёж"));
    EXPECT_EQ(within.programSets(), withinBefore);
}

} // namespace
