// What assistive tools call each control of the window, as the schemes name
// them, on the headless realisation: every control that takes the focus,
// and the segments of the large digit, which the window draws, as buttons.
#include "MainWindowFixture.h"
#include "ui/SceneButtons.h"

#include <string>
#include <vector>

namespace {

using ControlNames = MainWindowFixture;

std::vector<std::string> focusableNames(const ui::fake::FakeToolkit& toolkit)
{
    std::vector<std::string> names;
    for (const ui::fake::FakeControl* control : toolkit.controls())
        if (control->takesFocus())
            names.push_back(control->name());
    return names;
}

// In the order Tab visits them: the window's own controls, then the segment
// editor's fields, its scroll bar and its bit boxes from bit 0 up.
TEST_F(ControlNames, EveryControlThatTakesTheFocusIsNamed)
{
    EXPECT_EQ(focusableNames(toolkit),
              (std::vector<std::string>{"Текст для перевода в коды", "Коды текста в виде $xx,", "Общий анод",
                                        "Поверх всех окон", "Char", "Dec", "Hex", "Bin", "Код", "бит 0, сегмент A",
                                        "бит 1, сегмент B", "бит 2, сегмент C", "бит 3, сегмент D", "бит 4, сегмент E",
                                        "бит 5, сегмент F", "бит 6, сегмент G", "бит 7, точка H"}));
}

// One button for each segment, its unlit and lit pictures together, in the
// order a reader meets them on the digit: top to bottom, left to right.
TEST_F(ControlNames, TheSegmentsAreButtonsInReadingOrder)
{
    scheme.start();
    std::vector<std::string> names;
    for (const ui::SceneButton& button : ui::sceneButtons(window().scene())) {
        names.push_back(button.name);
        EXPECT_TRUE(ui::buttonShown(window().scene(), button.name)) << button.name;
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"сегмент A", "сегмент F", "сегмент B", "сегмент G", "сегмент E", "сегмент C",
                                        "сегмент D", "точка H"}));
}

// Pressing a segment's button is a click on the segment: its bit box and
// the fields follow, and a second press undoes the first.
TEST_F(ControlNames, PressingASegmentsButtonSwitchesTheSegment)
{
    startAndBroadcast();
    const auto dec = [&] {
        for (const ui::fake::FakeControl* control : toolkit.controls())
            if (control->name() == "Dec")
                return dynamic_cast<const ui::fake::FakeEdit&>(*control).content();
        return std::u16string(u"no Dec field");
    };
    ASSERT_EQ(dec(), u"7");
    ui::pressButton(window().scene(), "сегмент A");
    EXPECT_EQ(dec(), u"6");
    ui::pressButton(window().scene(), "точка H");
    EXPECT_EQ(dec(), u"134");
    ui::pressButton(window().scene(), "сегмент A");
    EXPECT_EQ(dec(), u"135");
}

} // namespace
