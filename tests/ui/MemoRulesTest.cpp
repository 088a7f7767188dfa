#include "runtime/Cp1251.h"
#include "support/Capture.h"
#include "support/FakeWindow.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Capture;
using ui::fake::Key;

std::u16string u16(const char* utf8)
{
    return ui::utf16FromUtf8(utf8);
}
using Log = std::vector<Capture::Entry>;

TEST(MemoReadRule, DropsOneFinalBreakAfterANonEmptyLastLine)
{
    struct Case {
        const char* plain;
        const char* read;
    };
    const Case cases[] = {
        {"", ""},
        {"a", "a"},
        {"a\nb", "a\r\nb"},
        {"a\n", "a"},
        {"a\n\n", "a\r\n\r\n"},
        {"\n", "\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"a\nb\n", "a\r\nb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::THIMemo::readRule(c.plain), c.read) << c.plain;
}

class MemoRules : public testing_support::FakeWindowFixture {
protected:
    MemoRules() { start(); }

    ui::THIMemo& build(const char* text = "")
    {
        ui::THIMemo::Settings settings;
        settings.text = text;
        auto& element = scheme.make<ui::THIMemo>(surface, settings);
        memo = &ui::fake::fakeOf(element);
        scheme.link(element.onChange, capture.input("change"));
        return element;
    }

    ui::fake::FakeMemo* memo = nullptr;
};

TEST_F(MemoRules, SettingsTextIsShownWithinTheCodePageAndFiresNothing)
{
    auto& element = build("Код ✓\nline");
    EXPECT_EQ(memo->content(), u16("Код ?\nline"));
    EXPECT_EQ(element.text.get(), rt::TData(rt::cp1251FromUtf8("Код ?\r\nline")));
    EXPECT_TRUE(capture.log.empty());
}

TEST_F(MemoRules, ClearAndAppendEachFireOnceWithNull)
{
    auto& element = build("old\ntext");
    element.doClear({});
    EXPECT_EQ(memo->content(), u"");
    element.doAdd(rt::TData("$06,$5B,"));

    EXPECT_EQ(element.text.get(), rt::TData("$06,$5B,"));
    EXPECT_EQ(capture.log, (Log{{"change", {}}, {"change", {}}}));
}

TEST_F(MemoRules, AppendLineRules)
{
    struct Case {
        const char* before;
        const char* line; // Windows-1251
        const char* shown; // UTF-8, "\n" line breaks
        const char* read;
    };
    const Case cases[] = {
        {"", "", "\n", "\r\n"},              // an empty line after a clear leaves one break
        {"", "a\r\nb", "a\nb", "a\r\nb"},    // a CR LF inside the line is one break
        {"", "a\rb\n", "a\nb\n", "a\r\nb"},  // so are a lone CR and a lone LF
        {"", "a\r\r\nb", "a\n\nb", "a\r\n\r\nb"},
        {"x", "y", "x\ny", "x\r\ny"},        // a non-empty last line gets a break first
        {"x\n", "y", "x\ny", "x\r\ny"},      // an empty last line does not
        {"x", "", "x\n\n", "x\r\n\r\n"},
        {"", "\xC0\xFF", "Ая", "\xC0\xFF"},  // Windows-1251 in, shown as such
    };
    for (const Case& c : cases) {
        auto& element = build(c.before);
        element.doAdd(rt::TData(c.line));
        EXPECT_EQ(memo->content(), u16(c.shown)) << c.before << " + " << c.line;
        EXPECT_EQ(element.text.get(), rt::TData(c.read)) << c.before << " + " << c.line;
    }
}

TEST_F(MemoRules, AppendTakesItsLineFromTheLinkedSourceBeforeTheTrigger)
{
    auto& element = build();
    const rt::DataOutput source([] { return std::optional<rt::TData>(rt::TData("from source")); });
    scheme.link(element.str, source);

    element.doAdd(rt::TData("trigger"));

    EXPECT_EQ(element.text.get(), rt::TData("from source"));
}

TEST_F(MemoRules, UserEditFiresTheTextAsRead)
{
    build();
    memo->paste("ab\n");
    memo->type("\n");

    EXPECT_EQ(capture.log, (Log{{"change", "ab"}, {"change", "ab\r\n\r\n"}}));
}

// What the user types or pastes outside the code page becomes "?" in the
// memo itself, one for each character, and the caret stays after what was
// typed.
TEST_F(MemoRules, UserTextOutsideTheCodePageBecomesQuestionMarks)
{
    build("tail");
    memo->press(Key::Home);
    const int programSetsBefore = memo->programSets();
    memo->paste("Ж€✓😀z");

    EXPECT_EQ(memo->content(), u16("Ж€??ztail"));
    EXPECT_EQ(memo->at(), 5);
    EXPECT_GT(memo->programSets(), programSetsBefore);
    EXPECT_EQ(capture.log, (Log{{"change", rt::cp1251FromUtf8("Ж€??ztail")}}));
}

TEST_F(MemoRules, UserTextWithinTheCodePageIsLeftAlone)
{
    build();
    const int programSetsBefore = memo->programSets();
    memo->type("Ёж");

    EXPECT_EQ(memo->programSets(), programSetsBefore);
    EXPECT_EQ(memo->at(), 2);
    EXPECT_EQ(capture.log, (Log{{"change", rt::cp1251FromUtf8("Ё")}, {"change", rt::cp1251FromUtf8("Ёж")}}));
}

} // namespace
