/*
 * Checks how wheel turns become whole scroll positions, with fractions carried from turn to turn.
 */
#include "ui/web/WheelSteps.h"

#include <gtest/gtest.h>

#include <vector>

using ui::web::WheelSteps;

// A turn of 120 units moves three lines, so 40 units make one position when a line is 1. Four
// turns of 30 give 0, 1, 1, 1, with 30, 20, 10 and 0 units left over.
TEST(WheelSteps, TurnsMovePositions)
{
    const struct {
        const char* what;
        int line;
        int page;
        std::vector<int> turns;
        std::vector<int> moves;
    } cases[] = {
        {"a notch down and up", 1, 32, {120, -120}, {3, -3}},
        {"two notches at once", 1, 32, {240}, {6}},
        {"lines of two positions", 2, 32, {120}, {6}},
        {"a page at most", 1, 4, {240, -480}, {4, -4}},
        {"small turns add up", 1, 32, {30, 30, 30, 30}, {0, 1, 1, 1}},
        {"a turn back drops what was left", 1, 32, {30, -30, -30}, {0, 0, -1}},
        {"touchpad turns of a few units", 1, 32, {5, 5, 5, 5, 5, 5, 5, 5}, {0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        // A new object for each case, so no leftover crosses into the next.
        WheelSteps wheel(c.line, c.page);
        std::vector<int> moves;
        for (const int units : c.turns)
            moves.push_back(wheel.turn(units));
        EXPECT_EQ(moves, c.moves) << c.what;
    }
}
