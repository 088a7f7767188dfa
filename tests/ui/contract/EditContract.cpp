#include "contract/Realisation.h"

#include <cctype>

namespace contract {
namespace {

template <class Param = Realisation>
class EditFixture : public ContractTest<Param> {
protected:
    void build(ui::THIEdit::Mode mode, int typingLimit, const char* text = "")
    {
        edit = &this->scheme.template make<ui::THIEdit>(
            this->surface,
            ui::THIEdit::Settings{.rect = {10, 10, 65, 20}, .text = text, .mode = mode, .typingLimit = typingLimit});
        this->scheme.link(edit->onChange, this->capture.input("change"));
        this->start();
        field = this->stage->drive(*edit);
    }

    // The user's keys, one change each: "<bs>", "<del>", "<home>", "<end>",
    // "<all>" are keys, anything else is typed character by character.
    void keys(const std::string& keys)
    {
        const std::pair<const char*, Key> named[] = {{"<bs>", Key::Backspace},
                                                     {"<del>", Key::Delete},
                                                     {"<home>", Key::Home},
                                                     {"<end>", Key::End},
                                                     {"<all>", Key::SelectAll}};
        for (const auto& [name, key] : named)
            if (keys == name)
                return field->press(key);
        field->type(keys);
    }

    ui::THIEdit* edit = nullptr;
    std::unique_ptr<TextDriver> field;
};

using EditContract = EditFixture<>;

TEST_P(EditContract, StartsWithTheSettingsTextAndTheCaretAtItsEnd)
{
    build(ui::THIEdit::Mode::Text, 0, "Ая");
    EXPECT_EQ(field->text(), u16("Ая"));
    EXPECT_EQ(field->caret(), 2);
    EXPECT_TRUE(capture.log.empty());
}

TEST_P(EditContract, TextModeReportsEveryUserChangeWithTheWholeTextInWindows1251)
{
    build(ui::THIEdit::Mode::Text, 8);
    keys("aЖ");
    keys("<bs>");
    keys("✓"); // outside the code page: shown as typed, reported as "?"
    EXPECT_EQ(field->text(), u16("a✓"));
    keys("<all>");
    keys("<bs>");
    keys("b");
    keys("<all>");
    keys("<del>");

    EXPECT_EQ(capture.log,
              (Log{{"change", "a"},
                   {"change", "a\xC6"},
                   {"change", "a"},
                   {"change", "a?"},
                   {"change", ""},
                   {"change", "b"},
                   {"change", ""}}));
    EXPECT_EQ(field->text(), u"");
}

// Each typed character reports as its byte of the code page, and the byte
// set by the program shows as the same character.
TEST_P(EditContract, TypedCharactersReportAsTheirBytesOfTheCodePage)
{
    struct Case {
        const char* typed;
        const char* byte;
    };
    const Case cases[] = {{"А", "\xC0"}, {"\u00A0", "\xA0"}, {"я", "\xFF"}, {"€", "\x88"}};
    build(ui::THIEdit::Mode::Text, 1);
    for (const Case& c : cases) {
        keys("<all>");
        keys(c.typed);

        EXPECT_EQ(field->text(), u16(c.typed));
        ASSERT_FALSE(capture.log.empty());
        EXPECT_EQ(capture.log.back(), (Capture::Entry{"change", c.byte})) << c.typed;

        edit->doText(rt::TData(""));
        edit->doText(rt::TData(c.byte));
        EXPECT_EQ(field->text(), u16(c.typed));
    }
}

TEST_P(EditContract, TypingLimitBindsTheUserAndCutsAPaste)
{
    build(ui::THIEdit::Mode::Text, 2);
    keys("abc"); // the third key is refused: the text and caret go back
    EXPECT_EQ(field->text(), u"ab");
    EXPECT_EQ(field->caret(), 2);
    keys("<home>");
    keys("z"); // refused at the front too; the caret stays where it was
    EXPECT_EQ(field->text(), u"ab");
    EXPECT_EQ(field->caret(), 0);
    keys("<all>");
    field->paste("wxyz"); // replaces the selection, cut to the limit
    EXPECT_EQ(field->text(), u"wx");
    EXPECT_EQ(field->caret(), 2);

    EXPECT_EQ(capture.log, (Log{{"change", "a"}, {"change", "ab"}, {"change", "wx"}}));
}

TEST_P(EditContract, WithoutALimitEveryChangeStands)
{
    build(ui::THIEdit::Mode::Text, 0);
    field->paste("a long pasted text");
    EXPECT_EQ(field->text(), u"a long pasted text");
    EXPECT_EQ(edit->userTyping(u"", u"0123456789", 10), (ui::TypedText{u"0123456789", 10}));
    EXPECT_EQ(capture.log, (Log{{"change", "a long pasted text"}}));
}

// The answer a realisation gets before the control takes a change is the
// one userEdited applies afterwards.
TEST_P(EditContract, UserTypingAnswersWithTheFieldsLimit)
{
    build(ui::THIEdit::Mode::Text, 2);
    EXPECT_EQ(edit->userTyping(u"a", u"abc", 3), (ui::TypedText{u"ab", 2}));
    EXPECT_EQ(edit->userTyping(u"ab", u"abc", 3), std::nullopt);
    EXPECT_TRUE(capture.log.empty());
}

TEST_P(EditContract, ProgramTextMayExceedTheLimitAndOnlyGrowingIsRefused)
{
    build(ui::THIEdit::Mode::Text, 8);
    edit->doText(rt::TData("1111100111"));
    EXPECT_EQ(field->text(), u"1111100111");
    keys("<end>");
    keys("0");
    EXPECT_EQ(field->text(), u"1111100111");
    keys("<bs>");
    EXPECT_EQ(field->text(), u"111110011");
    keys("<all>");
    field->paste("x"); // shorter than before, so it stands
    EXPECT_EQ(capture.log, (Log{{"change", "111110011"}, {"change", "x"}}));
}

TEST_P(EditContract, SetTextIsSilentKeepsTheCaretAndEndsAtNul)
{
    build(ui::THIEdit::Mode::Text, 8);
    keys("abc");
    field->place(1);
    capture.log.clear();

    edit->doText(rt::TData("wxyz"));
    EXPECT_EQ(field->text(), u"wxyz");
    EXPECT_EQ(field->caret(), 1);
    edit->doText(rt::TData(std::string("ab\0cd", 5)));
    EXPECT_EQ(field->text(), u"ab");
    edit->doText(rt::TData(std::string("\0", 1)));
    EXPECT_EQ(field->text(), u"");
    EXPECT_EQ(field->caret(), 0);
    edit->doText(rt::TData(7));
    EXPECT_EQ(field->text(), u"7");
    edit->doText(rt::TData("\xC0\xFF"));
    EXPECT_EQ(field->text(), u16("Ая"));
    EXPECT_TRUE(capture.log.empty());
}

// The worked case of the editor: "ff" typed in a field that the program
// rewrites at once as "FF" keeps the caret after the typed letters.
TEST_P(EditContract, ProgramRewriteDuringTheUserChangeKeepsTheCaret)
{
    build(ui::THIEdit::Mode::Text, 2);
    const rt::EventInput upper{[&](rt::TData text) {
        std::string s = text.toStr();
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        edit->doText(rt::TData(s));
    }};
    scheme.link(edit->onChange, upper);

    keys("<home>");
    keys("ff");

    EXPECT_EQ(field->text(), u"FF");
    EXPECT_EQ(field->caret(), 2);
}

// Typing "143" into a field the program rewrites through "0" to the value
// within the same change: the caret comes back after the last digit every
// time, so the next key goes to the end.
TEST_P(EditContract, ProgramTextsInPassingDoNotMoveTheCaretForGood)
{
    build(ui::THIEdit::Mode::Number, 3);
    const rt::EventInput rewrite{[&](rt::TData value) {
        edit->doText(rt::TData(0));
        edit->doText(value);
    }};
    scheme.link(edit->onChange, rewrite);

    keys("143");

    EXPECT_EQ(field->text(), u"143");
    EXPECT_EQ(field->caret(), 3);
}

// A caret the user moved after a program text is the user's, even when the
// next program text comes before any edit.
TEST_P(EditContract, CaretMovedByTheUserBetweenProgramTextsIsKept)
{
    build(ui::THIEdit::Mode::Text, 8);
    edit->doText(rt::TData("abcdef"));
    field->place(2);
    edit->doText(rt::TData("x"));
    EXPECT_EQ(field->caret(), 1);
    edit->doText(rt::TData("uvwxyz"));
    EXPECT_EQ(field->caret(), 2);
}

TEST_P(EditContract, NumberModePasteIsCutToTheLimitThenRead)
{
    build(ui::THIEdit::Mode::Number, 3);
    field->paste("12345");
    EXPECT_EQ(field->text(), u"123");
    field->paste("x");
    EXPECT_EQ(field->text(), u"123"); // refused by the limit, not read at all
    keys("<all>");
    field->paste("4x");
    EXPECT_EQ(field->text(), u"123"); // rejected: back to the last accepted text
    EXPECT_EQ(field->caret(), 3);
    EXPECT_EQ(capture.log, (Log{{"change", 123}}));
}

TEST_P(EditContract, NumberModeMenuPasteIsReadAsAnEntry)
{
    build(ui::THIEdit::Mode::Number, 3);
    field->pasteFromMenu("12");
    field->pasteFromMenu("x");

    // "12x" does not parse: the field goes back to the last accepted text.
    EXPECT_EQ(capture.log, (Log{{"change", 12}}));
    EXPECT_EQ(field->text(), u"12");
}

INSTANTIATE_TEST_SUITE_P(Contract, EditContract, testing::ValuesIn(realisationsUnderTest()), RealisationName{});

struct NumberCase {
    const char* name;
    const char* programText; // set before typing; nullptr for none
    std::vector<std::string> keys;
    Log reports;
    const char* text;
    int caret;
};

void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditNumberEntries : public EditFixture<std::tuple<Realisation, NumberCase>> {};

TEST_P(EditNumberEntries, ReportsAcceptedEntriesAndRestoresRejectedOnes)
{
    const NumberCase& c = std::get<1>(GetParam());
    build(ui::THIEdit::Mode::Number, 3);
    if (c.programText)
        edit->doText(rt::TData(c.programText));
    for (const std::string& k : c.keys)
        keys(k);
    EXPECT_EQ(capture.log, c.reports);
    EXPECT_EQ(field->text(), u16(c.text));
    EXPECT_EQ(field->caret(), c.caret);
}

INSTANTIATE_TEST_SUITE_P(
    Contract, EditNumberEntries,
    testing::Combine(
        testing::ValuesIn(realisationsUnderTest()),
        testing::Values(
            NumberCase{"decimal", nullptr, {"12"}, {{"change", 1}, {"change", 12}}, "12", 2},
            NumberCase{"dollarHex", nullptr, {"$ff"}, {{"change", 15}, {"change", 255}}, "$ff", 3},
            NumberCase{"zeroXHex", nullptr, {"0x1"}, {{"change", 0}, {"change", 1}}, "0x1", 3},
            NumberCase{"zeroCapitalXHex", nullptr, {"0X1"}, {{"change", 0}, {"change", 1}}, "0X1", 3},
            NumberCase{"minus", nullptr, {"-5"}, {{"change", -5}}, "-5", 2},
            NumberCase{"plus", nullptr, {"+5"}, {{"change", 5}}, "+5", 2},
            NumberCase{"unfinishedStays", nullptr, {"$"}, {}, "$", 1},
            NumberCase{"typingLimit", nullptr, {"1234"}, {{"change", 1}, {"change", 12}, {"change", 123}}, "123", 3},
            NumberCase{"rejectedGoesBackWithItsCaret",
                       nullptr,
                       {"12", "<home>", "z"},
                       {{"change", 1}, {"change", 12}},
                       "12",
                       2},
            NumberCase{"rejectedLetter", nullptr, {"12a"}, {{"change", 1}, {"change", 12}}, "12", 2},
            NumberCase{"rejectedCyrillic", nullptr, {"1Ж"}, {{"change", 1}}, "1", 1},
            NumberCase{"rejectedBeforeAnyAcceptedEmpties", nullptr, {"x"}, {}, "", 0},
            // The program's text is not an accepted text.
            NumberCase{"programTextIsNotAccepted", "7", {"<end>", "x"}, {}, "", 0},
            NumberCase{"emptiedBecomesZero", nullptr, {"7", "<bs>"}, {{"change", 7}}, "0", 0},
            NumberCase{"zeroAfterEmptyingIsAccepted", nullptr, {"7", "<bs>", "<end>", "z"}, {{"change", 7}}, "0", 0},
            NumberCase{
                "typingAfterTheZero", nullptr, {"7", "<bs>", "<end>", "5"}, {{"change", 7}, {"change", 5}}, "05", 2},
            NumberCase{"replacingTheSelection", "143", {"<all>", "1"}, {{"change", 1}}, "1", 1},
            NumberCase{
                "sameValueAgain", "7", {"<all>", "007"}, {{"change", 0}, {"change", 0}, {"change", 7}}, "007", 3})),
    [](const testing::TestParamInfo<std::tuple<Realisation, NumberCase>>& info) {
        return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
    });

} // namespace
} // namespace contract
