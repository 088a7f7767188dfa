#include "ui/qt/MadeInFont.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Case {
    const char* kind;
    std::function<QWidget*(QWidget*, const QFont&)> make;
};

// A text control made in its own font leaves the application's fonts (those
// that menus and boxes take) as they were, and keeps its own font, not its
// parent's, once on its parent.
TEST(QtMadeInFont, LeavesTheApplicationsFontsAndKeepsItsOwnOnItsParent)
{
    const Case cases[] = {
        {"line edit", [](QWidget* parent, const QFont& font) { return ui::qt::madeInFont<QLineEdit>(parent, font); }},
        {"plain-text edit",
         [](QWidget* parent, const QFont& font) { return ui::qt::madeInFont<QPlainTextEdit>(parent, font); }},
    };
    QFont own("Liberation Mono", 23);
    own.setBold(false);
    QFont parentsFont("Liberation Sans", 17);
    parentsFont.setBold(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QFont application = QApplication::font();
        const QFont menus = QApplication::font("QMenu");
        QWidget parent;
        parent.setFont(parentsFont);
        QWidget* control = c.make(&parent, own);
        EXPECT_EQ(QApplication::font(), application);
        EXPECT_EQ(QApplication::font("QMenu"), menus);
        EXPECT_EQ(control->parentWidget(), &parent);
        EXPECT_FALSE(control->isWindow());
        EXPECT_EQ(control->font().family(), own.family());
        EXPECT_EQ(control->font().pointSize(), own.pointSize());
        EXPECT_FALSE(control->font().bold());
    }
}

} // namespace
