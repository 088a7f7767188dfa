#include "ui/qt/FontconfigPreload.h"

#include <gtest/gtest.h>

// A preload dropped unwaited (a start that ends early) must end its thread,
// not abort the program; waiting twice is harmless.
TEST(QtFontconfigPreload, EndsItsThreadWhetherWaitedForOrNot)
{
    {
        ui::qt::FontconfigPreload dropped;
    }
    ui::qt::FontconfigPreload waited;
    waited.wait();
    waited.wait();
}
