// The segment editor as the main window drives it: started by the start
// event, its fields following the common-anode box.
#include "../editor/EditorTestScheme.h"
#include "MainWindowFixture.h"

namespace {

class EditorOnWindow : public MainWindowFixture {
protected:
    editor_tests::PanelView view() const { return editor_tests::PanelView(*ui::qt::clientOf(scheme.mainForm), scheme.mainForm.clientArea().scene()); }
};

TEST_F(EditorOnWindow, BeforeStartAllSegmentsAreUnlitAndTheFieldsEmpty)
{
    const auto panel = view();
    ASSERT_NE(panel.decField, nullptr);
    EXPECT_EQ(panel.decField->text(), "");
    EXPECT_EQ(panel.boxPattern(), 0);
}

TEST_F(EditorOnWindow, StartShowsPatternSevenForCommonCathode)
{
    startAndBroadcast();
    const auto panel = view();
    EXPECT_EQ(panel.boxPattern(), 7);
    EXPECT_EQ(panel.charField->text(), QString(QChar(7)));
    EXPECT_EQ(panel.decField->text(), "7");
    EXPECT_EQ(panel.hexField->text(), "7");
    EXPECT_EQ(panel.binField->text(), "111");
    EXPECT_EQ(panel.scrollBar->value(), 7);
}

TEST_F(EditorOnWindow, TheAnodeBoxSwitchesTheFieldsButNotThePattern)
{
    startAndBroadcast();
    QTest::mouseClick(anodeBox(), Qt::LeftButton);
    auto panel = view();
    EXPECT_EQ(panel.boxPattern(), 7);
    EXPECT_EQ(panel.decField->text(), "248");
    EXPECT_EQ(panel.hexField->text(), "F8");
    EXPECT_EQ(panel.binField->text(), "11111000");
    EXPECT_EQ(panel.scrollBar->value(), 248);
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(panel.lit[bit]->visible, bit <= 2) << bit;

    QTest::mouseClick(anodeBox(), Qt::LeftButton);
    EXPECT_EQ(panel.decField->text(), "7");
}

} // namespace
