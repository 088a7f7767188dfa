#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CommandLine, OnlyAnExactFirstArgumentAsksForTheInfoBox)
{
    struct Case {
        std::vector<const char*> arguments;
        bool infoBox;
    };
    const Case cases[] = {
        {{"brindlemax", "/ih"}, true},
        {{"brindlemax", "/ih", "more"}, true},
        {{"brindlemax"}, false},
        {{"brindlemax", "/IH"}, false},
        {{"brindlemax", "/Ih"}, false},
        {{"brindlemax", "x/ih"}, false},
        {{"brindlemax", "/ih "}, false},
        {{"brindlemax", "/ihx"}, false},
        {{"brindlemax", "other", "/ih"}, false},
    };
    for (const Case& c : cases) {
        const std::string shown = c.arguments.size() > 1 ? c.arguments[1] : "(none)";
        EXPECT_EQ(asksForInfoBox(static_cast<int>(c.arguments.size()), c.arguments.data()), c.infoBox) << shown;
    }
}
