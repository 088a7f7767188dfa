/*
 * Checks a label's place, its size with and without autoSize, and its background. The first test
 * compares what drawn() reports with the settings and with the toolkit's own measure of the text;
 * the second reads pixels of the grabbed client area.
 */
#include "support/TestWindow.h"
#include "ui/Label.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(QtLabel, StandsAtItsCornerAndAutoSizeFitsTheCaption)
{
    testing_support::TestWindow window;
    ui::THILabel fixed(window.surface, {.rect = {155, 15, 26, 17}, .caption = "Char", .autoSize = false});
    ui::THILabel fitted(
        window.surface,
        {.rect = {65, 32, 11, 17}, .caption = "a", .alignment = ui::Alignment::Centre, .font = {.bold = true}});
    ui::THILabel longer(window.surface, {.rect = {65, 32, 11, 17}, .caption = "a much longer caption"});

    EXPECT_EQ(fixed.drawn().place, (ui::Rect{155, 15, 26, 17}));
    EXPECT_EQ(fixed.drawn().text, u"Char");
    EXPECT_EQ(fitted.drawn().place.left, 65);
    EXPECT_EQ(fitted.drawn().place.top, 32);
    // The expected size is measured in the same bold font as the label's. The 11 x 17 of the
    // settings gives way to it, while the corner at 65, 32 stays despite the centred alignment.
    const ui::Size fit = window.toolkit.textSize(u"a", {.bold = true});
    EXPECT_EQ(fitted.drawn().place.width, fit.width);
    EXPECT_EQ(fitted.drawn().place.height, fit.height);
    EXPECT_TRUE(fitted.drawn().font.bold);
    EXPECT_GT(longer.drawn().place.width, fitted.drawn().place.width);
}

TEST(QtLabel, ItsCaptionIsDrawnOnItsBackground)
{
    testing_support::TestWindow window;
    ui::THILabel label(window.surface,
                       {.rect = {10, 10, 60, 20}, .caption = "Hex", .autoSize = false, .colour = ui::Colour::Black});
    const QImage image = window.client.grab().toImage();
    // Black text on black: the whole rectangle is black, and only it.
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::black));
    // The rectangle starts at 10, 10 and measures 60 x 20, so (69, 29) is its last pixel and (70,
    // 29) is already outside.
    EXPECT_EQ(image.pixelColor(69, 29), QColor(Qt::black));
    EXPECT_NE(image.pixelColor(70, 29), QColor(Qt::black));
}
