// What only the Qt realisation promises of the segment editor panel: the
// names assistive tools read, and its real scroll bar under the mouse.
#include "EditorTestScheme.h"
#include "ui/qt/Controls.h"

#include <QAccessible>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SegmentEditorOnQt : public testing::Test {
protected:
    SegmentEditorOnQt() { EXPECT_TRUE(scheme.show()); }

    void click(QPoint point) { QTest::mouseClick(scheme.top.windowHandle(), Qt::LeftButton, {}, point); }

    editor_tests::EditorTestScheme scheme;
    editor_tests::PanelView view{scheme.client};
};

// Assistive tools read each field and the bar by the caption beside it, and
// each segment of the large digit by its letter.
TEST_F(SegmentEditorOnQt, EachFieldAndTheBarIsNamedByItsCaptionAndEachSegmentByItsLetter)
{
    const std::pair<QWidget*, const char*> named[] = {
        {view.charField, "Char"}, {view.decField, "Dec"}, {view.hexField, "Hex"}, {view.binField, "Bin"},
        {view.scrollBar, "Code"}};
    for (const auto& [widget, name] : named) {
        ASSERT_NE(widget, nullptr) << name;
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
    shownButtons.sort();
    EXPECT_EQ(shownButtons, QStringList({"segment A", "segment B", "segment C", "segment D", "segment E",
                                         "segment F", "segment G", "segment H"}));
}

TEST_F(SegmentEditorOnQt, TheBarsArrowTroughAndThumbSetThePattern)
{
    scheme.start();
    click(view.scrollPartPoint(QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(view.scrollBar->value(), 8);
    EXPECT_EQ(view.boxPattern(), 8);
    click(view.scrollPartPoint(QStyle::SC_ScrollBarAddPage));
    EXPECT_EQ(view.scrollBar->value(), 40);

    const QPoint thumb = view.scrollPartPoint(QStyle::SC_ScrollBarSlider);
    QTest::mousePress(scheme.top.windowHandle(), Qt::LeftButton, {}, thumb);
    QTest::mouseMove(scheme.top.windowHandle(), thumb + QPoint(0, 30));
    QTest::mouseRelease(scheme.top.windowHandle(), Qt::LeftButton, {}, thumb + QPoint(0, 30));
    const int dragged = view.scrollBar->value();
    EXPECT_GT(dragged, 40);
    EXPECT_EQ(view.boxPattern(), dragged);
}

} // namespace
