#include "FakeEditorScheme.h"
#include "ui/Text.h"
#include "ui/fake/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using editor_tests::FakeEditorScheme;
using editor_tests::FakePanelView;
using ui::fake::FakeEdit;
using ui::fake::Key;
using Texts = std::vector<std::u16string>;

std::u16string u16(const std::string& utf8)
{
    return ui::utf16FromUtf8(utf8);
}

std::u16string charText(int code)
{
    // Code 0 empties the field; others show their Windows-1251 character.
    const int byte = code & 0xFF;
    if (byte == 0)
        return {};
    return ui::utf16FromCp1251(std::string(1, static_cast<char>(byte)));
}

std::u16string number(unsigned value, int base)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789ABCDEF"[value % static_cast<unsigned>(base)]);
        value /= static_cast<unsigned>(base);
    } while (value);
    return u16(digits);
}

// Every test drives the window through the user's input: clicks at the
// window (its hit test honours the pictures' shapes), keys into a control.
class SegmentEditor : public testing::Test {
protected:
    bool anode() const { return ui::fake::fakeOf(scheme.anodeBox).checked(); }
    // The texts the Dec field showed since the last look.
    Texts decTexts()
    {
        const Texts& shown = view.decField->shown();
        Texts since(shown.begin() + static_cast<std::ptrdiff_t>(decSeen), shown.end());
        decSeen = shown.size();
        return since;
    }

    // Pictures = boxes = pattern; fields and bar = pattern XOR anode mask.
    void expectViewsShow(int pattern, const std::string& step, bool decAgrees = true)
    {
        SCOPED_TRACE(step);
        const int shown = pattern ^ (anode() ? 255 : 0);
        EXPECT_EQ(view.boxPattern(), pattern);
        for (std::size_t bit = 0; bit < 8; ++bit) {
            const bool on = (pattern >> bit) & 1;
            EXPECT_EQ(view.lit[bit]->visible, on) << "lit picture of bit " << bit;
            EXPECT_EQ(view.unlit[bit]->visible, !on) << "unlit picture of bit " << bit;
        }
        EXPECT_EQ(view.charField->content(), charText(shown));
        if (decAgrees) {
            EXPECT_EQ(view.decField->content(), u16(std::to_string(shown)));
        }
        EXPECT_EQ(view.hexField->content(), number(static_cast<unsigned>(shown), 16));
        EXPECT_EQ(view.binField->content(), number(static_cast<unsigned>(shown), 2));
        EXPECT_EQ(view.scrollBar->position(), std::clamp(shown, 0, 255));
    }

    void click(ui::Point point) { scheme.window.click(point); }
    void clickSegment(int bit) { click(view.segmentPoint(bit)); }
    void clickBox(int bit) { click(view.boxPoint(bit)); }
    void clickAnodeBox() { click({35 + 7, 205 + 10}); }
    // Clicks into the field and selects its whole text, as a user who is
    // about to replace it.
    void select(FakeEdit* field)
    {
        click({field->place().left + 2, field->place().top + 2});
        field->press(Key::CtrlA);
    }
    void typeOver(FakeEdit* field, const char* keys)
    {
        select(field);
        field->type(keys);
    }
    void pasteOver(FakeEdit* field, const char* text)
    {
        select(field);
        field->paste(text);
    }
    void erase(FakeEdit* field)
    {
        select(field);
        field->press(Key::Delete);
    }
    void scrollKey(ui::ScrollAction action)
    {
        view.scrollBar->click(ui::Point{});
        view.scrollBar->key(action);
    }

    FakeEditorScheme scheme;
    FakePanelView view = scheme.view();
    std::size_t decSeen = 0;
};

TEST_F(SegmentEditor, EveryControlStandsAtItsPlace)
{
    for (FakeEdit* field : {view.charField, view.decField, view.hexField, view.binField})
        ASSERT_NE(field, nullptr);
    ASSERT_NE(view.scrollBar, nullptr);
    // The panel's corner is at (5, 5).
    EXPECT_EQ(view.scrollBar->place(), (ui::Rect{262, 15, 20, 110}));
    for (std::size_t bit = 0; bit < 8; ++bit) {
        ASSERT_NE(view.boxes[bit], nullptr) << bit;
        ASSERT_NE(view.unlit[bit], nullptr) << bit;
        ASSERT_NE(view.lit[bit], nullptr) << bit;
        // Unlit pictures are grey, lit ones green.
        const auto colourAt = [&](const ui::DrawnPicture* picture) {
            const ui::Point middle = view.segmentPoint(static_cast<int>(bit));
            return dynamic_cast<const ui::fake::PixelBitmap&>(*picture->bitmap)
                .pixel(middle.x - picture->place.left, middle.y - picture->place.top);
        };
        const std::uint32_t grey = colourAt(view.unlit[bit]);
        const std::uint32_t green = colourAt(view.lit[bit]);
        EXPECT_TRUE((grey >> 16) == ((grey >> 8) & 0xFF) && ((grey >> 8) & 0xFF) == (grey & 0xFF)) << bit;
        EXPECT_TRUE(((green >> 8) & 0xFF) > 150 && (green >> 16) < 100) << bit;
    }
    // The captions, by text and place.
    std::map<std::string, std::pair<int, int>> captions;
    for (const ui::DrawnCaption* caption : scheme.scene.captions()) {
        const std::pair<int, int> at{caption->place.left - 5, caption->place.top - 5};
        captions.emplace(ui::cp1251FromUtf16(caption->text) + "@" + std::to_string(at.second), at);
    }
    const std::pair<const char*, std::pair<int, int>> expected[] = {
        {"Char@15", {155, 15}}, {"Dec@45", {155, 45}}, {"Hex@75", {155, 75}}, {"Bin@105", {155, 105}},
        {"a@32", {65, 32}},     {"b@52", {120, 52}},   {"c@122", {120, 122}}, {"d@142", {65, 142}},
        {"e@122", {10, 122}},   {"f@52", {10, 52}},    {"g@67", {65, 67}},    {"h@152", {120, 152}},
        {"A@169", {263, 169}},  {"H@169", {158, 169}}, {"0@134", {263, 134}}, {"7@134", {158, 134}},
    };
    for (const auto& [key, position] : expected) {
        ASSERT_TRUE(captions.count(key)) << key;
        EXPECT_EQ(captions.at(key), position) << key;
    }
    EXPECT_EQ(captions.size(), 4u + 8 + 8 + 8);
}

TEST_F(SegmentEditor, BeforeTheStartEverythingIsBlank)
{
    for (std::size_t bit = 0; bit < 8; ++bit) {
        EXPECT_TRUE(view.unlit[bit]->visible);
        EXPECT_FALSE(view.lit[bit]->visible);
        EXPECT_FALSE(view.boxes[bit]->checked());
    }
    for (FakeEdit* field : {view.charField, view.decField, view.hexField, view.binField})
        EXPECT_EQ(field->content(), u"");
    EXPECT_EQ(view.scrollBar->position(), 0);
}

TEST_F(SegmentEditor, StartSettlesOnSevenThroughOneAndThree)
{
    scheme.start();
    EXPECT_EQ(decTexts(), (Texts{u"7", u"1", u"3", u"7"}));
    expectViewsShow(7, "start");
    EXPECT_EQ(view.charField->content(), std::u16string(1, u'\7'));
    EXPECT_EQ(view.binField->content(), u"111");
}

TEST_F(SegmentEditor, AnodeRefreshBeforeTheStartShowsTheMaskAlone)
{
    scheme.runtime.delivery.on = true;
    clickAnodeBox();
    ASSERT_TRUE(anode());
    expectViewsShow(0, "common anode before start");
    EXPECT_EQ(view.decField->content(), u"255");
}

TEST_F(SegmentEditor, SegmentClicksToggleOneBitAndBesideTheShapeNothing)
{
    scheme.start();

    clickSegment(0); // lit A
    expectViewsShow(6, "lit A clicked");
    EXPECT_EQ(view.hexField->content(), u"6");
    EXPECT_EQ(view.binField->content(), u"110");

    for (int bit = 0; bit < 8; ++bit) {
        click(view.besideSegment(bit));
        expectViewsShow(6, "beside segment " + std::to_string(bit));
    }

    // The other picture of A now stands in the same place and takes the click.
    clickSegment(0);
    expectViewsShow(7, "unlit A clicked");
    clickSegment(7);
    expectViewsShow(135, "the point clicked");
    clickSegment(6);
    expectViewsShow(199, "G clicked");
    clickSegment(7);
    expectViewsShow(71, "the lit point clicked");
}

TEST_F(SegmentEditor, BitBoxesToggleTheirSegments)
{
    scheme.start();
    clickSegment(3);
    expectViewsShow(15, "D clicked");

    clickBox(7);
    expectViewsShow(143, "box H checked");
    EXPECT_EQ(view.hexField->content(), u"8F");
    EXPECT_EQ(view.binField->content(), u"10001111");

    clickBox(1);
    expectViewsShow(141, "box B unchecked");
}

TEST_F(SegmentEditor, FieldEntriesSetThePattern)
{
    scheme.start();

    typeOver(view.charField, "A");
    expectViewsShow(65, "A typed in Char");
    EXPECT_EQ(view.binField->content(), u"1000001");
    view.charField->type("B"); // the one-character limit
    expectViewsShow(65, "a second character refused");

    typeOver(view.hexField, "ff");
    expectViewsShow(255, "ff typed in Hex");
    EXPECT_EQ(view.hexField->at(), 2); // rewritten as FF, the caret kept

    typeOver(view.hexField, "g");
    expectViewsShow(0, "g typed in Hex");

    typeOver(view.binField, "10");
    expectViewsShow(2, "10 typed in Bin");
    view.binField->type("2");
    EXPECT_EQ(view.binField->content(), u"102");
    EXPECT_EQ(view.boxPattern(), 2);
    EXPECT_EQ(view.decField->content(), u"2");

    typeOver(view.decField, "1234");
    expectViewsShow(123, "1234 typed in Dec: three characters taken");
}

TEST_F(SegmentEditor, DecBecomingOneOverPattern143)
{
    scheme.start();
    typeOver(view.decField, "143");
    expectViewsShow(143, "143 typed in Dec");
    decTexts();

    typeOver(view.decField, "1");

    EXPECT_EQ(decTexts(), (Texts{u"1", u"143", u"141", u"137", u"129", u"1"}));
    expectViewsShow(1, "1 typed over 143");
}

TEST_F(SegmentEditor, Dec999PastedOverZeroSettlesOn231)
{
    scheme.start();
    typeOver(view.decField, "0");
    expectViewsShow(0, "0 typed in Dec");
    decTexts();
    const std::size_t hexSeen = view.hexField->shown().size();
    const std::size_t binSeen = view.binField->shown().size();
    const std::size_t positionsSeen = view.scrollBar->shown().size();

    pasteOver(view.decField, "999");

    EXPECT_EQ(decTexts(), (Texts{u"999", u"1", u"3", u"7", u"39", u"103", u"231"}));
    ASSERT_GT(view.hexField->shown().size(), hexSeen);
    EXPECT_EQ(view.hexField->shown()[hexSeen], u"3E7");
    EXPECT_EQ(view.binField->shown()[binSeen], u"1111100111");
    EXPECT_EQ(view.scrollBar->shown()[positionsSeen], 255);
    expectViewsShow(231, "999 pasted");
    EXPECT_EQ(view.hexField->content(), u"E7");
}

TEST_F(SegmentEditor, Dec999WithCommonAnodeSettlesOnPattern24)
{
    scheme.start();
    clickAnodeBox();
    ASSERT_TRUE(anode());

    pasteOver(view.decField, "999");

    expectViewsShow(24, "999 pasted, common anode");
    EXPECT_EQ(view.decField->content(), u"231");
    EXPECT_EQ(view.hexField->content(), u"E7");
    EXPECT_EQ(view.binField->content(), u"11100111");
}

TEST_F(SegmentEditor, NegativeDecSettlesOnItsLowEightBits)
{
    scheme.start();
    typeOver(view.decField, "-5");
    expectViewsShow(251, "-5 typed in Dec");
}

TEST_F(SegmentEditor, CommonAnodeTurnsFieldsNotPictures)
{
    scheme.start();
    typeOver(view.decField, "0");
    expectViewsShow(0, "pattern 0");

    clickAnodeBox();
    ASSERT_TRUE(anode());
    expectViewsShow(0, "common anode checked");
    EXPECT_EQ(view.decField->content(), u"255");
    EXPECT_EQ(view.hexField->content(), u"FF");
    EXPECT_EQ(view.charField->content(), u"я");

    typeOver(view.charField, "A");
    expectViewsShow(190, "A typed, common anode");
    EXPECT_EQ(view.decField->content(), u"65");

    scrollKey(ui::ScrollAction::Top);
    expectViewsShow(255, "scroll bar to 0, common anode");

    clickAnodeBox();
    ASSERT_FALSE(anode());
    expectViewsShow(255, "common anode unchecked");
    clickAnodeBox();
    expectViewsShow(255, "common anode checked again");
}

TEST_F(SegmentEditor, SameEntryAgainChangesNothing)
{
    scheme.start();
    decTexts();
    click({view.decField->place().left + 2, view.decField->place().top + 2});
    view.decField->press(Key::Home);
    view.decField->type("00");

    EXPECT_EQ(view.decField->content(), u"007");
    EXPECT_EQ(decTexts(), (Texts{u"07", u"007"})); // only the user's own typing
    expectViewsShow(7, "007 typed before 7", false);
}

TEST_F(SegmentEditor, EmptyingATextFieldMeansCodeZero)
{
    for (bool anodeChecked : {false, true}) {
        for (int field = 0; field < 3; ++field) {
            SCOPED_TRACE(field);
            FakeEditorScheme other;
            other.start();
            if (anodeChecked)
                other.anodeBox.doCheck(rt::TData(1));
            const FakePanelView otherView = other.view();
            FakeEdit* target = std::array{otherView.charField, otherView.hexField, otherView.binField}[field];
            other.window.click({target->place().left + 2, target->place().top + 2});
            target->press(Key::CtrlA);
            target->press(Key::Delete);
            EXPECT_EQ(otherView.boxPattern(), anodeChecked ? 255 : 0);
            EXPECT_EQ(otherView.decField->content(), u"0");
        }
    }
}

TEST_F(SegmentEditor, EmptyingDecPutsZeroThereAndChangesNothingElse)
{
    scheme.start();
    erase(view.decField);
    EXPECT_EQ(view.decField->content(), u"0");
    expectViewsShow(7, "Dec emptied", false);
}

TEST_F(SegmentEditor, ScrollBarActionsSetThePattern)
{
    scheme.start();
    scrollKey(ui::ScrollAction::PageDown);
    expectViewsShow(39, "page down");
    scrollKey(ui::ScrollAction::LineDown);
    expectViewsShow(40, "line down");
    scrollKey(ui::ScrollAction::Bottom);
    expectViewsShow(255, "end");
    scrollKey(ui::ScrollAction::LineDown);
    expectViewsShow(255, "below the end");
    scrollKey(ui::ScrollAction::PageUp);
    expectViewsShow(223, "page up");
    scrollKey(ui::ScrollAction::Top);
    expectViewsShow(0, "home");
    scrollKey(ui::ScrollAction::LineUp);
    expectViewsShow(0, "above 0");

    view.scrollBar->click(ui::fake::ScrollPart::DownArrow);
    expectViewsShow(1, "down arrow clicked");
    view.scrollBar->click(ui::fake::ScrollPart::TroughAfter);
    expectViewsShow(33, "page area clicked");

    view.scrollBar->drag({50, 90});
    expectViewsShow(90, "thumb dragged");
}

TEST_F(SegmentEditor, TabVisitsFieldsBarAndBoxesInTheirOrder)
{
    scheme.start();
    view.charField->click({});
    std::vector<ui::fake::FakeControl*> order{view.charField, view.decField, view.hexField, view.binField,
                                              view.scrollBar};
    for (ui::fake::FakeCheckBox* box : view.boxes)
        order.push_back(box);
    for (std::size_t k = 1; k < order.size(); ++k) {
        scheme.toolkit.tab();
        EXPECT_EQ(scheme.toolkit.focus(), order[k]) << k;
    }
    for (std::size_t k = order.size() - 1; k > 0; --k) {
        scheme.toolkit.tab(true);
        EXPECT_EQ(scheme.toolkit.focus(), order[k - 1]) << k;
    }

    // A box toggled from the keyboard.
    view.boxes[3]->click();
    expectViewsShow(15, "box D toggled by the space bar");
}

} // namespace
