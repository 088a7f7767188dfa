// The segment editor as the main window drives it: started by the start
// event, its fields following the common-anode box.
#include "../editor/FakePanelView.h"
#include "MainWindowFixture.h"

namespace {

class EditorOnWindow : public MainWindowFixture {
protected:
    // Each call builds a new view from the scene of the main form's client area, so a test can
    // take one before or after start().
    editor_tests::FakePanelView view() const
    {
        return editor_tests::FakePanelView(toolkit, scheme.mainForm.clientArea().scene());
    }
};

TEST_F(EditorOnWindow, BeforeStartAllSegmentsAreUnlitAndTheFieldsEmpty)
{
    const auto panel = view();
    // A missing field ends the test here, since the next line dereferences it.
    ASSERT_NE(panel.decField, nullptr);
    EXPECT_EQ(panel.decField->content(), u"");
    EXPECT_EQ(panel.boxPattern(), 0);
}

TEST_F(EditorOnWindow, StartShowsPatternSevenForCommonCathode)
{
    startAndBroadcast();
    const auto panel = view();
    EXPECT_EQ(panel.boxPattern(), 7);
    EXPECT_EQ(panel.charField->content(), std::u16string(1, u'\7'));
    EXPECT_EQ(panel.decField->content(), u"7");
    EXPECT_EQ(panel.hexField->content(), u"7");
    EXPECT_EQ(panel.binField->content(), u"111");
    EXPECT_EQ(panel.scrollBar->position(), 7);
}

TEST_F(EditorOnWindow, TheAnodeBoxSwitchesTheFieldsButNotThePattern)
{
    startAndBroadcast();
    anodeBox().click();
    auto panel = view();
    EXPECT_EQ(panel.boxPattern(), 7);
    // The fields show the pattern inverted within eight bits: 255 - 7 = 248, which is F8 or
    // 11111000.
    EXPECT_EQ(panel.decField->content(), u"248");
    EXPECT_EQ(panel.hexField->content(), u"F8");
    EXPECT_EQ(panel.binField->content(), u"11111000");
    EXPECT_EQ(panel.scrollBar->position(), 248);
    // Pattern 7 sets bits 0, 1 and 2, so just those three segment pictures are visible.
    for (std::size_t bit = 0; bit < 8; ++bit)
        EXPECT_EQ(panel.lit[bit]->visible, bit <= 2) << bit;

    // The view taken earlier is reused: its pointers still lead to the same controls.
    anodeBox().click();
    EXPECT_EQ(panel.decField->content(), u"7");
}

} // namespace
