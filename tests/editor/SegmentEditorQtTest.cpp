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

// Assistive tools read each field by the caption beside it, the bar as the
// code, each bit box by its bit and segment, and each segment of the large
// digit by its letter.
TEST_F(SegmentEditorOnQt, EachFieldTheBarEachBitBoxAndEachSegmentIsNamed)
{
    const std::pair<QWidget*, const char*> named[] = {{view.charField, "Char"},
                                                      {view.decField, "Dec"},
                                                      {view.hexField, "Hex"},
                                                      {view.binField, "Bin"},
                                                      {view.scrollBar, "Код"},
                                                      {view.boxes[0], "бит 0, сегмент A"},
                                                      {view.boxes[1], "бит 1, сегмент B"},
                                                      {view.boxes[2], "бит 2, сегмент C"},
                                                      {view.boxes[3], "бит 3, сегмент D"},
                                                      {view.boxes[4], "бит 4, сегмент E"},
                                                      {view.boxes[5], "бит 5, сегмент F"},
                                                      {view.boxes[6], "бит 6, сегмент G"},
                                                      {view.boxes[7], "бит 7, точка H"}};
    for (const auto& [widget, name] : named) {
        ASSERT_NE(widget, nullptr) << name;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name));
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
    EXPECT_EQ(shownButtons,
              QStringList({"сегмент A", "сегмент B", "сегмент C", "сегмент D", "сегмент E", "сегмент F", "сегмент G",
                           "точка H"}));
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
