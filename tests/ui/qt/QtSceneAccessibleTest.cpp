/*
 * Builds four pictures that differ in mode, visibility and name, shows the window, then looks at
 * them through Qt's accessibility interface of the client widget. Each test first gathers the
 * button children by name and then reads their state, presses them or asks which one lies under a
 * point. Clicks end up in the shared capture log under the picture's name.
 */
#include "support/Capture.h"
#include "support/WindowSchemeFixture.h"
#include "ui/ImgBtn.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Mode = ui::THIImgBtn::Mode;

// TESTSHAPE is 12 x 8 with its shape the rectangle x 3..8, y 2..5.
class QtPicturesForAssistiveTools : public testing_support::WindowSchemeFixture {
protected:
    QtPicturesForAssistiveTools()
    {
        struct Made {
            ui::Rect rect;
            Mode mode;
            bool visible;
            const char* name;
        };
        for (const Made& m : {Made{{10, 10, 12, 8}, Mode::Shaped, true, "segment A"},
                              Made{{30, 10, 12, 8}, Mode::Shaped, false, "segment B"},
                              Made{{50, 10, 12, 8}, Mode::Plain, true, "a picture that only shows"},
                              Made{{70, 10, 12, 8}, Mode::Shaped, true, ""}}) {
            auto& button = scheme.make<ui::THIImgBtn>(
                surface, ui::THIImgBtn::Settings{m.rect, "TESTSHAPE", m.mode, m.visible, m.name});
            // The picture's name is also its log label, so an entry tells which picture was
            // clicked.
            scheme.link(button.onClick, capture.input(m.name));
            buttons.push_back(&button);
        }
        start();
        top.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
    }

    QAccessibleInterface* area() const { return QAccessible::queryAccessibleInterface(&client); }

    // The area's children that are buttons, by name.
    std::map<std::string, QAccessibleInterface*> buttonChildren() const
    {
        // Keyed by name: two buttons with one name would collapse into one entry and lower the
        // size the tests check.
        std::map<std::string, QAccessibleInterface*> found;
        for (int i = 0; i < area()->childCount(); ++i) {
            QAccessibleInterface* child = area()->child(i);
            if (child && child->role() == QAccessible::Button) {
                found[child->text(QAccessible::Name).toStdString()] = child;
                // Child and index must agree both ways, or a tool walking the tree would lose its
                // place.
                EXPECT_EQ(area()->indexOfChild(child), i);
                EXPECT_EQ(child->parent(), area());
            }
        }
        return found;
    }

    std::vector<ui::THIImgBtn*> buttons;
};

TEST_F(QtPicturesForAssistiveTools, EachNamedShapedPictureIsAButtonShownAsItsPictureIs)
{
    ASSERT_NE(area(), nullptr);
    const auto children = buttonChildren();
    // Of the four, the Plain picture and the one with an empty name are no buttons.
    ASSERT_EQ(children.size(), 2u);
    struct Expected {
        const char* name;
        bool invisible;
        QPoint corner;
    };
    for (const Expected& e : {Expected{"segment A", false, {10, 10}}, Expected{"segment B", true, {30, 10}}}) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(children.contains(e.name));
        QAccessibleInterface* child = children.at(e.name);
        // A hidden picture stays in the tree and is only marked invisible.
        EXPECT_EQ(child->state().invisible, e.invisible);
        EXPECT_EQ(child->rect(), QRect(client.mapToGlobal(e.corner), QSize(12, 8)));
    }
    // The interfaces fetched above are read again after the swap, so their state must follow the
    // picture and not be a copy from the first query.
    buttons[1]->doVisible(rt::TData(1));
    buttons[0]->doVisible(rt::TData(0));
    EXPECT_TRUE(children.at("segment A")->state().invisible);
    EXPECT_FALSE(children.at("segment B")->state().invisible);
}

TEST_F(QtPicturesForAssistiveTools, PressingAShownButtonClicksItAndAHiddenOneNot)
{
    const auto children = buttonChildren();
    for (const char* name : {"segment A", "segment B"}) {
        QAccessibleActionInterface* actions = children.at(name)->actionInterface();
        ASSERT_NE(actions, nullptr) << name;
        EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
    // Both were pressed, but only the shown one leaves an entry.
    EXPECT_EQ(capture.log, (std::vector<testing_support::Capture::Entry>{{"segment A", rt::TData()}}));
}

TEST_F(QtPicturesForAssistiveTools, APointFindsTheButtonOnlyOnItsShape)
{
    const auto children = buttonChildren();
    const auto at = [&](QPoint point) {
        return area()->childAt(client.mapToGlobal(point).x(), client.mapToGlobal(point).y());
    };
    // Offset 5, 3 lies within the shape's x 3..8, y 2..5.
    EXPECT_EQ(at({10 + 5, 10 + 3}), children.at("segment A"));
    // Offset 1, 1 is inside the 12 x 8 rectangle but off the shape, so nothing is found.
    EXPECT_EQ(at({10 + 1, 10 + 1}), nullptr);
    EXPECT_EQ(at({30 + 5, 10 + 3}), nullptr); // hidden
}

} // namespace
