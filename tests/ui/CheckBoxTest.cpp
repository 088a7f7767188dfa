/*
 * Drives a THICheckBox both through its doCheck input and through real Qt mouse and key events,
 * and reads the order of its check and click events from one shared capture log. The fixture links
 * both events before it starts the scheme and shows the window, so a test begins with the wiring
 * complete.
 */
#include "support/Capture.h"
#include "ui/CheckBox.h"
#include "ui/qt/Controls.h"
#include "support/WindowSchemeFixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

class CheckBoxTest : public testing_support::WindowSchemeFixture {
protected:
    CheckBoxTest()
    {
        scheme.link(box.onCheck, capture.input("check"));
        scheme.link(box.onClick, capture.input("click"));
        start();
        top.show();
    }

    ui::THICheckBox& box = scheme.make<ui::THICheckBox>(
        surface, ui::THICheckBox::Settings{.rect = {5, 5, 100, 20}, .caption = "Общий анод"});
};

TEST_F(CheckBoxTest, SetStateAlwaysFiresCheckAndNeverClick)
{
    struct Case {
        rt::TData value;
        int state;
    };
    // Only the integer 0 clears the box here: null, the string "0", 5 and the real 0.0 all give
    // state 1. The repeated 0 and 1 show that setting an unchanged state still fires.
    const Case cases[] = {{0, 0}, {0, 0}, {1, 1}, {1, 1}, {rt::TData(), 1}, {"0", 1}, {5, 1}, {0.0, 1}};
    for (const Case& c : cases) {
        capture.log.clear();
        box.doCheck(c.value);
        EXPECT_EQ(capture.log, (Log{{"check", c.state}}));
        EXPECT_EQ(box.checked.get(), rt::TData(c.state));
    }
}

TEST_F(CheckBoxTest, UserClickTogglesThenFiresCheckThenClick)
{
    QTest::mouseClick(ui::qt::widgetOf(box), Qt::LeftButton);
    QTest::mouseClick(ui::qt::widgetOf(box), Qt::LeftButton);

    EXPECT_EQ(capture.log, (Log{{"check", 1}, {"click", 1}, {"check", 0}, {"click", 0}}));
    EXPECT_EQ(box.checked.get(), rt::TData(0));
}

TEST_F(CheckBoxTest, SpaceBarCountsAsAClick)
{
    ui::qt::widgetOf(box)->setFocus();
    QTest::keyClick(ui::qt::widgetOf(box), Qt::Key_Space);

    EXPECT_EQ(capture.log, (Log{{"check", 1}, {"click", 1}}));
}

} // namespace
