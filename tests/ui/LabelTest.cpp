/*
 * Builds labels on a plain widget and compares the native ones with their settings: without
 * autoSize the rectangle is taken as given, with it only the corner holds and the size follows the
 * caption.
 */
#include "ui/Label.h"
#include "ui/qt/LabelNative.h"
#include "ui/qt/Surface.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(Label, StandsAtItsCornerAndAutoSizeFitsTheCaption)
{
    QWidget top;
    ui::Surface surface(&top);
    ui::THILabel fixed(surface, {.rect = {155, 15, 26, 17}, .caption = "Char", .autoSize = false});
    ui::THILabel fitted(surface, {.rect = {65, 32, 11, 17}, .caption = "a", .alignment = ui::Alignment::Centre,
                                  .font = {.bold = true}});
    // Neither this label nor the previous one sets autoSize. Both start 11 wide.
    ui::THILabel longer(surface, {.rect = {65, 32, 11, 17}, .caption = "a much longer caption"});

    EXPECT_EQ(fixed.native().label->geometry(), QRect(155, 15, 26, 17));
    EXPECT_EQ(fixed.native().label->text(), "Char");
    EXPECT_EQ(fitted.native().label->pos(), QPoint(65, 32));
    EXPECT_EQ(fitted.native().label->size(), fitted.native().label->sizeHint());
    EXPECT_TRUE(fitted.native().label->font().bold());
    EXPECT_GT(longer.native().label->width(), fitted.native().label->width());
}
