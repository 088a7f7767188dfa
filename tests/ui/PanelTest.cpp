/*
 * Places a panel on a plain widget and checks its parent, geometry and painted pixels, then lets
 * the window die before the panel.
 */
#include "ui/Panel.h"
#include "ui/qt/PanelNative.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Panel, StandsAtItsPlaceFilledWithItsColourAndHostsChildren)
{
    QWidget top;
    top.resize(120, 80);
    ui::Surface surface(&top);
    ui::THIPanel panel(surface, {.rect = {10, 20, 40, 30}, .colour = ui::Colour::Black});
    QWidget* widget = panel.native().panel;

    EXPECT_EQ(widget->parentWidget(), &top);
    EXPECT_EQ(widget->geometry(), QRect(10, 20, 40, 30));
    EXPECT_FALSE(widget->isHidden());
    EXPECT_EQ(panel.surface().widget(), widget);

    const QImage image = top.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::black));
    // The panel covers x from 10 to 49 and y from 20 to 49, so 49 is its last pixel and 50 lies
    // just outside.
    EXPECT_EQ(image.pixelColor(49, 49), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(9, 20), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(50, 49), QColor(Qt::black));
}

TEST(Panel, OutlivingTheWindowItStandsOnIsHarmless)
{
    auto top = std::make_unique<QWidget>();
    ui::Surface surface(top.get());
    ui::THIPanel panel(surface, {.rect = {0, 0, 20, 20}});

    // Deleting the window deletes its child widgets, so the panel's guarded pointer has to turn
    // null before the panel itself is destroyed.
    top.reset();

    EXPECT_TRUE(panel.native().panel.isNull());
}

} // namespace
