#include "contract/Realisation.h"
#include "runtime/Cp1251.h"

namespace contract {
namespace {

class MemoContract : public ContractTest<> {
protected:
    MemoContract() { start(); }

    ui::THIMemo& build(const char* text = "")
    {
        auto& element = scheme.make<ui::THIMemo>(surface, ui::THIMemo::Settings{.rect = {0, 0, 636, 60}, .text = text});
        scheme.link(element.onChange, capture.input("change"));
        memo = stage->drive(element);
        return element;
    }

    std::unique_ptr<TextDriver> memo;
};

TEST_P(MemoContract, SettingsTextIsShownWithinTheCodePageAndFiresNothing)
{
    auto& element = build("Код ✓\nline");
    EXPECT_EQ(memo->text(), u16("Код ?\nline"));
    EXPECT_EQ(element.text.get(), rt::TData(rt::cp1251FromUtf8("Код ?\r\nline")));
    EXPECT_TRUE(capture.log.empty());
}

TEST_P(MemoContract, ClearAndAppendEachFireOnceWithNull)
{
    auto& element = build("old\ntext");
    element.doClear({});
    EXPECT_EQ(memo->text(), u"");
    element.doAdd(rt::TData("$06,$5B,"));

    EXPECT_EQ(element.text.get(), rt::TData("$06,$5B,"));
    EXPECT_EQ(capture.log, (Log{{"change", {}}, {"change", {}}}));
}

TEST_P(MemoContract, AppendLineRules)
{
    struct Case {
        const char* before;
        const char* line;  // Windows-1251
        const char* shown; // UTF-8, "\n" line breaks
        const char* read;
    };
    // clang-format off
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
    // clang-format on
    for (const Case& c : cases) {
        auto& element = build(c.before);
        element.doAdd(rt::TData(c.line));
        EXPECT_EQ(memo->text(), u16(c.shown)) << c.before << " + " << c.line;
        EXPECT_EQ(element.text.get(), rt::TData(c.read)) << c.before << " + " << c.line;
    }
}

TEST_P(MemoContract, AppendTakesItsLineFromTheLinkedSourceBeforeTheTrigger)
{
    auto& element = build();
    const rt::DataOutput source([] { return std::optional<rt::TData>(rt::TData("from source")); });
    scheme.link(element.str, source);

    element.doAdd(rt::TData("trigger"));

    EXPECT_EQ(element.text.get(), rt::TData("from source"));
}

TEST_P(MemoContract, UserTypingFiresTheWholeTextAfterEveryEdit)
{
    build();
    memo->type("ab");

    EXPECT_EQ(capture.log, (Log{{"change", "a"}, {"change", "ab"}}));
}

TEST_P(MemoContract, UserEditFiresTheTextAsRead)
{
    build();
    memo->paste("ab\n");
    memo->type("\n");

    EXPECT_EQ(capture.log, (Log{{"change", "ab"}, {"change", "ab\r\n\r\n"}}));
}

// What the user types or pastes outside the code page becomes "?" in the
// memo itself, one for each character, and the caret stays after what was
// typed.
TEST_P(MemoContract, UserTextOutsideTheCodePageBecomesQuestionMarks)
{
    auto& element = build("tail");
    memo->press(Key::Home);
    memo->paste("Ж€✓😀z");

    EXPECT_EQ(memo->text(), u16("Ж€??ztail"));
    EXPECT_EQ(memo->caret(), 5);
    EXPECT_EQ(element.text.get(), rt::TData(rt::cp1251FromUtf8("Ж€??ztail")));
    EXPECT_EQ(capture.log, (Log{{"change", rt::cp1251FromUtf8("Ж€??ztail")}}));
}

TEST_P(MemoContract, UserTextWithinTheCodePageIsLeftAlone)
{
    build();
    memo->type("Ёж");

    EXPECT_EQ(memo->text(), u16("Ёж"));
    EXPECT_EQ(memo->caret(), 2);
    EXPECT_EQ(capture.log, (Log{{"change", rt::cp1251FromUtf8("Ё")}, {"change", rt::cp1251FromUtf8("Ёж")}}));
}

// The no-break space is 0xA0 of the code page, not a space, both ways.
TEST_P(MemoContract, NoBreakSpaceStaysOne)
{
    auto& element = build("x\u00A0");
    element.doAdd(rt::TData("y\xA0z"));
    EXPECT_EQ(memo->text(), u16("x\u00A0\ny\u00A0z"));
    EXPECT_EQ(element.text.get(), rt::TData("x\xA0\r\ny\xA0z"));

    element.doClear({});
    capture.log.clear();
    memo->paste("A\u00A0B");
    EXPECT_EQ(memo->text(), u16("A\u00A0B"));
    EXPECT_EQ(capture.log,
              (Log{{"change",
                    "A\xA0"
                    "B"}}));
}

INSTANTIATE_TEST_SUITE_P(Contract, MemoContract, testing::ValuesIn(realisationsUnderTest()), RealisationName{});

} // namespace
} // namespace contract
