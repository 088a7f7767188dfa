#include "ui/qt/FontForText.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    QString text;
    bool alone;
};

bool merges(const QFont& font)
{
    return !(font.styleStrategy() & QFont::NoFontMerging);
}

// Liberation Sans stands in for the design fonts (scripts/setup.sh installs
// it): Latin and Cyrillic, no Han, no snowman. Any script but those two is left to the
// fallbacks, whatever the font has.
TEST(QtFontForText, DropsTheFallbacksOnlyForATextTheFontDrawsItself)
{
    const Case cases[] = {
        {"no text", QString(), true},
        {"Latin and digits", QStringLiteral("Dec 255"), true},
        {"Cyrillic caption", QStringLiteral("Поверх всех окон"), true},
        {"punctuation of the status line", QStringLiteral("1.0 · вопросы: a@b.org"), true},
        {"a control character, shown as a space", QStringLiteral("\a"), true},
        {"a line break", QStringLiteral("a\nb"), true},
        {"Han, which the font lacks", QStringLiteral("中"), false},
        {"Latin with a symbol the font lacks", QStringLiteral("a☃b"), false},
        {"a script other than Latin and Cyrillic", QStringLiteral("α"), false},
    };
    QFont font("Liberation Sans", 8);
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    font.setStyleStrategy(QFont::PreferAntialias);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QFont shown = ui::qt::fontForText(font, c.text);
        EXPECT_EQ(merges(shown), !c.alone);
        // Nothing else of the font changes.
        EXPECT_TRUE(shown.styleStrategy() & QFont::PreferAntialias);
        QFont back = shown;
        back.setStyleStrategy(font.styleStrategy());
        EXPECT_EQ(back, font);
    }
}

} // namespace
