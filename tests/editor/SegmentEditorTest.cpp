/*
 * Drives the segment editor panel in a Qt window and checks that its pictures, bit boxes, text
 * fields and scroll bar agree after each user action. The fixture shows the window and records
 * what Dec displays; most tests then call start(), which leaves pattern 7, act on one control and
 * call expectViewsShow with the pattern they expect. Pictures and boxes hold the pattern itself,
 * while fields and bar hold it XOR 255 when common anode is checked. Where the pattern is rebuilt
 * bit by bit, the recorded Dec texts also pin the steps in between.
 */
#include "EditorTestScheme.h"
#include "ui/qt/Bitmap.h"
#include "ui/qt/Controls.h"
#include "ui/Text.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using editor_tests::EditorTestScheme;
using editor_tests::PanelView;

// Only the low eight bits choose the character, so 321 would give the same "A" as 65.
QString charText(int code)
{
    // Code 0 empties the field; others show their Windows-1251 character.
    const int byte = code & 0xFF;
    if (byte == 0)
        return {};
    return QString::fromStdU16String(ui::utf16FromCp1251(std::string(1, static_cast<char>(byte))));
}

// Every test drives a shown window through real input: clicks at the
// top-level window (its hit test honours the pictures' shapes), key clicks
// into the focused control.
class SegmentEditor : public testing::Test {
protected:
    // Recording begins before start(), so the start test sees the whole run of Dec texts; other
    // tests clear the list just before the step they study.
    SegmentEditor()
    {
        EXPECT_TRUE(scheme.show());
        QObject::connect(view.decField, &QLineEdit::textChanged, view.decField,
                         [this](const QString& text) { decTexts << text; });
    }

    bool anode() const { return ui::qt::widgetOf(scheme.anodeBox)->isChecked(); }

    // Pictures = boxes = pattern; fields and bar = pattern XOR anode mask.
    void expectViewsShow(int pattern, const std::string& step, bool decAgrees = true)
    {
        // Takes the pattern, not the code in the fields: with common anode, pattern 24 wants 231,
        // E7 and 11100111 there. Pass decAgrees as false when Dec rightly holds another text, such
        // as "007" for 7.
        SCOPED_TRACE(step);
        const int shown = pattern ^ (anode() ? 255 : 0);
        EXPECT_EQ(view.boxPattern(), pattern);
        // The two pictures of a segment share one place, so both are checked: exactly one of them
        // may be visible for each bit.
        for (int bit = 0; bit < 8; ++bit) {
            const bool on = (pattern >> bit) & 1;
            EXPECT_EQ(view.lit[bit]->visible, on) << "lit picture of bit " << bit;
            EXPECT_EQ(view.unlit[bit]->visible, !on) << "unlit picture of bit " << bit;
        }
        EXPECT_EQ(view.charField->text(), charText(shown));
        if (decAgrees) {
            EXPECT_EQ(view.decField->text(), QString::number(shown));
        }
        EXPECT_EQ(view.hexField->text(), QString::number(static_cast<unsigned>(shown), 16).toUpper());
        EXPECT_EQ(view.binField->text(), QString::number(static_cast<unsigned>(shown), 2));
        EXPECT_EQ(view.scrollBar->value(), std::clamp(shown, 0, 255));
    }

    void click(QPoint point) { QTest::mouseClick(scheme.top.windowHandle(), Qt::LeftButton, {}, point); }
    void clickSegment(int bit) { click(view.segmentPoint(bit)); }
    void clickBox(int bit) { click(view.boxPoint(bit)); }
    void clickAnodeBox() { click({35 + 7, 205 + 10}); }
    // Clicks into the field and selects its whole text, as a user who is
    // about to replace it.
    void select(QLineEdit* field)
    {
        click(view.fieldPoint(field));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    }
    void typeOver(QLineEdit* field, const char* keys)
    {
        select(field);
        QTest::keyClicks(field, keys);
    }
    // A paste changes the text once, so "999" arrives whole, whereas typeOver sends a change for
    // each key: 9, 99, 999.
    void pasteOver(QLineEdit* field, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        select(field);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    void erase(QLineEdit* field)
    {
        select(field);
        QTest::keyClick(field, Qt::Key_Delete);
    }
    // Focus is given by a call because a click on the bar could itself move the value.
    void scrollKey(Qt::Key key)
    {
        view.scrollBar->setFocus();
        QTest::keyClick(view.scrollBar, key);
    }

    // The view is built from the scheme's client area and scene, so the scheme must stay declared
    // before it.
    EditorTestScheme scheme;
    PanelView view{scheme.client, scheme.scene};
    QStringList decTexts;
};

TEST_F(SegmentEditor, EveryControlStandsAtItsPlace)
{
    for (QLineEdit* field : {view.charField, view.decField, view.hexField, view.binField})
        ASSERT_NE(field, nullptr);
    // Assistive tools read each field by the caption beside it.
    const std::pair<QWidget*, const char*> named[] = {
        {view.charField, "Char"}, {view.decField, "Dec"}, {view.hexField, "Hex"}, {view.binField, "Bin"},
        {view.scrollBar, "Code"}};
    for (const auto& [widget, name] : named) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
    // The segments, as the buttons of the drawn client area; the unlit
    // picture of each is the one shown at start.
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(view.client);
    ASSERT_NE(area, nullptr);
    QStringList shownButtons;
    for (int i = 0; i < area->childCount(); ++i) {
        QAccessibleInterface* child = area->child(i);
        if (child && child->role() == QAccessible::Button && !child->state().invisible)
            shownButtons << child->text(QAccessible::Name);
    }
    // Sorted because the order of the accessible children is not what is being tested.
    shownButtons.sort();
    EXPECT_EQ(shownButtons, QStringList({"segment A", "segment B", "segment C", "segment D", "segment E",
                                         "segment F", "segment G", "segment H"}));
    ASSERT_NE(view.scrollBar, nullptr);
    // The panel's corner is at (5, 5).
    EXPECT_EQ(view.scrollBar->geometry(), QRect(262, 15, 20, 110));
    for (int bit = 0; bit < 8; ++bit) {
        ASSERT_NE(view.boxes[bit], nullptr) << bit;
        ASSERT_NE(view.unlit[bit], nullptr) << bit;
        ASSERT_NE(view.lit[bit], nullptr) << bit;
        // Unlit pictures are grey, lit ones green.
        const auto colourAt = [&](const ui::DrawnPicture* picture) {
            // The cast holds only on the Qt realisation, whose pictures carry a PictureBitmap. The
            // pixel read is the window point less the picture's place and the panel's corner.
            const QImage image = static_cast<const ui::qt::PictureBitmap&>(*picture->bitmap).pixmap().toImage();
            return image.pixelColor(view.segmentPoint(bit) - PanelView::placeOf(*picture).topLeft() - QPoint(5, 5));
        };
        const QColor grey = colourAt(view.unlit[bit]);
        const QColor green = colourAt(view.lit[bit]);
        EXPECT_TRUE(grey.red() == grey.green() && grey.green() == grey.blue()) << bit;
        EXPECT_TRUE(green.green() > 150 && green.red() < 100) << bit;
    }
    // The captions, by text and place.
    QMap<QString, QPoint> captions;
    for (const ui::DrawnCaption* caption : view.scene->captions()) {
        const QPoint at = QPoint(caption->place.left, caption->place.top) - QPoint(5, 5);
        captions.insert(QString::fromStdU16String(caption->text) + "@" + QString::number(at.y()), at);
    }
    const std::pair<const char*, QPoint> expected[] = {
        {"Char@15", {155, 15}}, {"Dec@45", {155, 45}}, {"Hex@75", {155, 75}}, {"Bin@105", {155, 105}},
        {"a@32", {65, 32}},     {"b@52", {120, 52}},   {"c@122", {120, 122}}, {"d@142", {65, 142}},
        {"e@122", {10, 122}},   {"f@52", {10, 52}},    {"g@67", {65, 67}},    {"h@152", {120, 152}},
        {"A@169", {263, 169}},  {"H@169", {158, 169}}, {"0@134", {263, 134}}, {"7@134", {158, 134}},
    };
    for (const auto& [key, position] : expected)
        EXPECT_EQ(captions.value(key, QPoint(-1, -1)), position) << key;
    // Four field names, eight small letters around the digit, eight bit numbers and eight capital
    // letters. The map merges equal keys, so a count of 28 needs 28 different pairs of text and
    // height.
    EXPECT_EQ(captions.size(), 4 + 8 + 8 + 8);
}

// start() is left out on purpose. expectViewsShow can't serve here, as it would want "0" in Dec
// while the fields are still empty.
TEST_F(SegmentEditor, BeforeTheStartEverythingIsBlank)
{
    for (int bit = 0; bit < 8; ++bit) {
        EXPECT_TRUE(view.unlit[bit]->visible);
        EXPECT_FALSE(view.lit[bit]->visible);
        EXPECT_FALSE(view.boxes[bit]->isChecked());
    }
    for (QLineEdit* field : {view.charField, view.decField, view.hexField, view.binField})
        EXPECT_EQ(field->text(), "");
    EXPECT_EQ(view.scrollBar->value(), 0);
}

TEST_F(SegmentEditor, StartSettlesOnSevenThroughOneAndThree)
{
    scheme.start();
    // Dec first gets 7, then follows the pattern as its bits are set from the lowest up: 1, 1 + 2
    // = 3, 3 + 4 = 7. Bits 3 to 7 stay clear and add no entry, since textChanged fires only when
    // the text differs.
    EXPECT_EQ(decTexts, QStringList({"7", "1", "3", "7"}));
    expectViewsShow(7, "start");
    EXPECT_EQ(view.charField->text(), QString(QChar(7)));
    EXPECT_EQ(view.binField->text(), "111");
}

TEST_F(SegmentEditor, AnodeRefreshBeforeTheStartShowsTheMaskAlone)
{
    // Turns delivery on without the panel's start, so the pattern is still 0 when the box is
    // clicked and the fields show 0 XOR 255 = 255.
    scheme.runtime.delivery.on = true;
    clickAnodeBox();
    ASSERT_TRUE(anode());
    expectViewsShow(0, "common anode before start");
    EXPECT_EQ(view.decField->text(), "255");
}

TEST_F(SegmentEditor, SegmentClicksToggleOneBitAndBesideTheShapeNothing)
{
    scheme.start();

    clickSegment(0); // lit A
    expectViewsShow(6, "lit A clicked");
    EXPECT_EQ(view.hexField->text(), "6");
    EXPECT_EQ(view.binField->text(), "110");

    // Pattern 6 has bits 1 and 2 lit and the rest unlit, so the loop tries both kinds of picture.
    for (int bit = 0; bit < 8; ++bit) {
        click(view.besideSegment(bit));
        expectViewsShow(6, "beside segment " + std::to_string(bit));
    }

    // The other picture of A now stands in the same place and takes the click.
    clickSegment(0);
    expectViewsShow(7, "unlit A clicked");
    // Each click flips one bit: 7 + 128 = 135, 135 + 64 = 199, and the second click on the point
    // takes 128 off again, leaving 71.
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

    // 15 + 128 = 143, which is 8F; clearing bit 1 below then gives 141.
    clickBox(7);
    expectViewsShow(143, "box H checked");
    EXPECT_EQ(view.hexField->text(), "8F");
    EXPECT_EQ(view.binField->text(), "10001111");

    clickBox(1);
    expectViewsShow(141, "box B unchecked");
}

TEST_F(SegmentEditor, FieldEntriesSetThePattern)
{
    scheme.start();

    typeOver(view.charField, "A");
    expectViewsShow(65, "A typed in Char");
    EXPECT_EQ(view.binField->text(), "1000001");
    QTest::keyClicks(view.charField, "B"); // the one-character limit
    expectViewsShow(65, "a second character refused");

    typeOver(view.hexField, "ff");
    expectViewsShow(255, "ff typed in Hex");
    EXPECT_EQ(view.hexField->cursorPosition(), 2); // rewritten as FF, the caret kept

    // A text with no hex digit reads as 0, and the field itself is rewritten to "0".
    typeOver(view.hexField, "g");
    expectViewsShow(0, "g typed in Hex");

    typeOver(view.binField, "10");
    expectViewsShow(2, "10 typed in Bin");
    // "102" still reads as 2, the code already held, so nothing is rewritten and the typed text
    // stays. expectViewsShow would want "10" in Bin, hence the separate checks.
    QTest::keyClicks(view.binField, "2");
    EXPECT_EQ(view.binField->text(), "102");
    EXPECT_EQ(view.boxPattern(), 2);
    EXPECT_EQ(view.decField->text(), "2");

    typeOver(view.decField, "1234");
    expectViewsShow(123, "1234 typed in Dec: three characters taken");
}

TEST_F(SegmentEditor, DecBecomingOneOverPattern143)
{
    scheme.start();
    typeOver(view.decField, "143");
    expectViewsShow(143, "143 typed in Dec");
    decTexts.clear();

    typeOver(view.decField, "1");

    // The typed 1 is compared with pattern 143 (10001111) one bit at a time from the lowest. Bit 0
    // already agrees, so Dec is put back to 143; clearing bits 1, 2, 3 and 7 then gives 141, 137,
    // 129 and 1.
    EXPECT_EQ(decTexts, QStringList({"1", "143", "141", "137", "129", "1"}));
    expectViewsShow(1, "1 typed over 143");
}

TEST_F(SegmentEditor, Dec999PastedOverZeroSettlesOn231)
{
    scheme.start();
    // From pattern 0, each set bit of the result shows up as one step of its own in Dec.
    typeOver(view.decField, "0");
    expectViewsShow(0, "0 typed in Dec");
    decTexts.clear();
    QStringList hexTexts, binTexts;
    QList<int> positions;
    QObject::connect(view.hexField, &QLineEdit::textChanged, [&](const QString& t) { hexTexts << t; });
    QObject::connect(view.binField, &QLineEdit::textChanged, [&](const QString& t) { binTexts << t; });
    QObject::connect(view.scrollBar, &QScrollBar::valueChanged, [&](int v) { positions << v; });

    pasteOver(view.decField, "999");

    // The low eight bits of 999 are 231 (11100111). Setting them in turn gives 1, 3, 7, then 7 +
    // 32 = 39, 39 + 64 = 103 and 103 + 128 = 231.
    EXPECT_EQ(decTexts, QStringList({"999", "1", "3", "7", "39", "103", "231"}));
    ASSERT_FALSE(hexTexts.isEmpty());
    // The first values show that 999 reaches Hex and Bin uncut, as 3E7 and 1111100111, while the
    // bar stops at its top, 255. Only the later rebuild from eight bits brings them all to 231.
    EXPECT_EQ(hexTexts.first(), "3E7");
    EXPECT_EQ(binTexts.first(), "1111100111");
    EXPECT_EQ(positions.first(), 255);
    expectViewsShow(231, "999 pasted");
    EXPECT_EQ(view.hexField->text(), "E7");
}

TEST_F(SegmentEditor, Dec999WithCommonAnodeSettlesOnPattern24)
{
    scheme.start();
    clickAnodeBox();
    ASSERT_TRUE(anode());

    pasteOver(view.decField, "999");

    // The fields settle on 231, the low eight bits of 999, and the pictures on 231 XOR 255 = 24.
    expectViewsShow(24, "999 pasted, common anode");
    EXPECT_EQ(view.decField->text(), "231");
    EXPECT_EQ(view.hexField->text(), "E7");
    EXPECT_EQ(view.binField->text(), "11100111");
}

TEST_F(SegmentEditor, NegativeDecSettlesOnItsLowEightBits)
{
    scheme.start();
    // The low eight bits of -5 are 256 - 5 = 251, and Dec is rewritten to that number. The minus
    // arrives as a key of its own and has to survive in the field until the 5 follows.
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
    EXPECT_EQ(view.decField->text(), "255");
    EXPECT_EQ(view.hexField->text(), "FF");
    EXPECT_EQ(view.charField->text(), QString::fromUtf8("я"));

    // An entry is a code, not a pattern: 65 XOR 255 = 190 goes to the pictures, while Dec shows
    // 65.
    typeOver(view.charField, "A");
    expectViewsShow(190, "A typed, common anode");
    EXPECT_EQ(view.decField->text(), "65");

    scrollKey(Qt::Key_Home);
    expectViewsShow(255, "scroll bar to 0, common anode");

    // The pattern stays at 255 through both clicks; only the fields and the bar turn, from 0 to
    // 255 and back to 0.
    clickAnodeBox();
    ASSERT_FALSE(anode());
    expectViewsShow(255, "common anode unchecked");
    clickAnodeBox();
    expectViewsShow(255, "common anode checked again");
}

TEST_F(SegmentEditor, SameEntryAgainChangesNothing)
{
    scheme.start();
    decTexts.clear();
    // Clicks without selecting, because the zeros must go in front of the 7 and not replace it.
    // "07" and "007" both read as 7, so no rewrite follows.
    click(view.fieldPoint(view.decField));
    QTest::keyClick(view.decField, Qt::Key_Home);
    QTest::keyClicks(view.decField, "00");

    EXPECT_EQ(view.decField->text(), "007");
    EXPECT_EQ(decTexts, QStringList({"07", "007"})); // only the user's own typing
    expectViewsShow(7, "007 typed before 7", false);
}

TEST_F(SegmentEditor, EmptyingATextFieldMeansCodeZero)
{
    for (bool anodeChecked : {false, true}) {
        for (int field = 0; field < 3; ++field) {
            SCOPED_TRACE(field);
            // Each case needs its own window, so that it begins at pattern 7 with the anode state
            // wanted and nothing left over from the case before.
            EditorTestScheme other;
            ASSERT_TRUE(other.show());
            other.start();
            if (anodeChecked)
                other.anodeBox.doCheck(rt::TData(1));
            PanelView otherView(other.client, other.scene);
            // Dec is left out because emptying it acts differently; the next test covers it.
            QLineEdit* target = std::array{otherView.charField, otherView.hexField, otherView.binField}[field];
            QTest::mouseClick(other.top.windowHandle(), Qt::LeftButton, {}, otherView.fieldPoint(target));
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_Delete);
            // Code 0 is pattern 0, or 0 XOR 255 = 255 with common anode; Dec shows the code, so it
            // reads "0" both times.
            EXPECT_EQ(otherView.boxPattern(), anodeChecked ? 255 : 0);
            EXPECT_EQ(otherView.decField->text(), "0");
        }
    }
}

TEST_F(SegmentEditor, EmptyingDecPutsZeroThereAndChangesNothingElse)
{
    scheme.start();
    erase(view.decField);
    EXPECT_EQ(view.decField->text(), "0");
    // The pattern and the other fields keep 7 while Dec reads 0, so Dec is left out of the
    // comparison.
    expectViewsShow(7, "Dec emptied", false);
}

TEST_F(SegmentEditor, ScrollBarActionsSetThePattern)
{
    scheme.start();
    // A page is 32 and a line is 1: 7 + 32 = 39, then 40. Steps past either end stay at 255 or 0.
    scrollKey(Qt::Key_PageDown);
    expectViewsShow(39, "page down");
    scrollKey(Qt::Key_Down);
    expectViewsShow(40, "line down");
    scrollKey(Qt::Key_End);
    expectViewsShow(255, "end");
    scrollKey(Qt::Key_Down);
    expectViewsShow(255, "below the end");
    scrollKey(Qt::Key_PageUp);
    expectViewsShow(223, "page up");
    scrollKey(Qt::Key_Home);
    expectViewsShow(0, "home");
    scrollKey(Qt::Key_Up);
    expectViewsShow(0, "above 0");

    click(view.scrollPartPoint(QStyle::SC_ScrollBarAddLine));
    expectViewsShow(1, "down arrow clicked");
    click(view.scrollPartPoint(QStyle::SC_ScrollBarAddPage));
    expectViewsShow(33, "page area clicked");

    // The thumb moves with the value, so its place is asked for only now that the bar stands at
    // 33.
    const QPoint thumb = view.scrollPartPoint(QStyle::SC_ScrollBarSlider);
    QTest::mousePress(scheme.top.windowHandle(), Qt::LeftButton, {}, thumb);
    QTest::mouseMove(scheme.top.windowHandle(), thumb + QPoint(0, 30));
    QTest::mouseRelease(scheme.top.windowHandle(), Qt::LeftButton, {}, thumb + QPoint(0, 30));
    // How far 30 pixels carry the value depends on the style's bar, so the test asks only that it
    // grew and that the pattern followed it.
    const int dragged = view.scrollBar->value();
    EXPECT_GT(dragged, 33);
    expectViewsShow(dragged, "thumb dragged");
}

TEST_F(SegmentEditor, TabVisitsFieldsBarAndBoxesInTheirOrder)
{
    scheme.start();
    view.charField->setFocus();
    std::vector<QWidget*> order{view.charField, view.decField, view.hexField, view.binField, view.scrollBar};
    // Boxes are visited by bit, from 0 to 7, which runs from right to left on the panel.
    for (QCheckBox* box : view.boxes)
        order.push_back(box);
    for (std::size_t k = 1; k < order.size(); ++k) {
        // The key goes to whichever widget has focus now, so one wrong stop also shifts the steps
        // after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[k]) << k;
    }
    for (std::size_t k = order.size() - 1; k > 0; --k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[k - 1]) << k;
    }

    // A box toggled from the keyboard.
    view.boxes[3]->setFocus();
    QTest::keyClick(view.boxes[3], Qt::Key_Space);
    expectViewsShow(15, "box D toggled by the space bar");
}

} // namespace
