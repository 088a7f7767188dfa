/*
 * Checks that a panel fills exactly its own rectangle with its colour and that a child placed on
 * its surface is drawn over it.
 */
#include "support/TestWindow.h"
#include "ui/Label.h"
#include "ui/Panel.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(QtPanel, StandsAtItsPlaceFilledWithItsColourAndHostsChildren)
{
    testing_support::TestWindow window;
    ui::THIPanel panel(window.surface, {.rect = {10, 20, 40, 30}, .colour = ui::Colour::Black});
    ui::THILabel child(panel.surface(), {.rect = {5, 6, 7, 8}, .caption = "", .autoSize = false});

    EXPECT_EQ(panel.drawn().place, (ui::Rect{10, 20, 40, 30}));
    // The child's place counts from the panel's corner, and drawn() reports the sum: 10 + 5 and 20
    // + 6.
    EXPECT_EQ(child.drawn().place, (ui::Rect{15, 26, 7, 8}));

    const QImage image = window.client.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::black));
    // The last pixel of the panel: 10 + 40 - 1 and 20 + 30 - 1.
    EXPECT_EQ(image.pixelColor(49, 49), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(9, 20), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(50, 49), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(15, 26), QColor(Qt::black));
}

} // namespace
