/*
 * Checks that fontOf gives the font Qt itself would show for the design font's whole list of
 * families, in the size, weight and pitch asked for. The helper works out the expected family by
 * handing Qt that list, and the test compares the two for several samples.
 */
#include "ui/qt/Style.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// What Qt shows for the design family followed by its stand-ins.
QString familyOfTheList(const ui::Font& font)
{
    QFont listed;
    listed.setFamilies(ui::qt::familiesOf(font));
    listed.setPointSize(font.points);
    listed.setBold(font.bold);
    if (font.fixedPitch())
        listed.setStyleHint(QFont::Monospace);
    // QFontInfo names the family that was matched, while listed.family() would only repeat one
    // that was asked for.
    return QFontInfo(listed).family();
}

TEST(QtDesignFont, IsTheOneItsListOfFamiliesShowsAtItsSizeAndWeight)
{
    const ui::Font fonts[] = {{},
                              {.bold = true},
                              {.family = "Arial", .points = 10, .bold = true},
                              {.family = "Consolas", .points = 10},
                              {.family = "No Such Family Anywhere"}};
    for (const ui::Font& font : fonts) {
        SCOPED_TRACE(font.family);
        const QFont shown = ui::qt::fontOf(font);
        const QFontInfo info(shown);
        EXPECT_EQ(info.family().toStdString(), familyOfTheList(font).toStdString());
        EXPECT_EQ(info.pointSize(), font.points);
        EXPECT_EQ(info.bold(), font.bold);
        EXPECT_EQ(info.fixedPitch(), font.fixedPitch());
        // The window's Cyrillic captions come from the font itself.
        const QFontMetrics metrics(shown);
        for (QChar c : QStringLiteral("Общий анод Поверх всех окон"))
            EXPECT_TRUE(metrics.inFont(c)) << int(c.unicode());
    }
}

} // namespace
