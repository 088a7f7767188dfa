/*
 * Checks which command lines ask for the info box, and what the box looks like when the Qt toolkit
 * opens it. The first test runs a table of argument lists through asksForInfoBox. The second has a
 * timer record and dismiss the open box, and compares the record afterwards.
 */
#include "app/CommandLine.h"
#include "ui/qt/WidgetsToolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

TEST(CommandLine, OnlyAnExactFirstArgumentAsksForTheInfoBox)
{
    struct Case {
        std::vector<const char*> arguments;
        bool infoBox;
    };
    // The first entry of each list stands for the program's name, so the option counts only at
    // index 1.
    const Case cases[] = {
        {{"brindlemax", "/ih"}, true},   {{"brindlemax", "/ih", "more"}, true}, {{"brindlemax"}, false},
        {{"brindlemax", "/IH"}, false},  {{"brindlemax", "/Ih"}, false},        {{"brindlemax", "x/ih"}, false},
        {{"brindlemax", "/ih "}, false}, {{"brindlemax", "/ihx"}, false},       {{"brindlemax", "other", "/ih"}, false},
    };
    for (const Case& c : cases) {
        const std::string shown = c.arguments.size() > 1 ? c.arguments[1] : "(none)";
        EXPECT_EQ(asksForInfoBox(static_cast<int>(c.arguments.size()), c.arguments.data()), c.infoBox) << shown;
    }
}

// The box is looked at while it waits for the user, then dismissed with its
// OK button; whatever else is modal by then is closed so that the test ends.
TEST(InfoBox, SaysWhoMadeTheProgramWithOneOkButtonNoIconAndNoOwner)
{
    // Copies what is needed while the box exists; the button pointers may dangle later, so
    // afterwards only their number is read.
    struct Seen {
        bool shown = false;
        QString title;
        QString text;
        QList<QAbstractButton*> buttons;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget* owner = nullptr;
    } seen;
    QTimer look;
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&seen] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            seen = {true,        box->windowTitle(), box->text(), box->buttons(), QMessageBox::NoButton,
                    box->icon(), box->parentWidget()};
            // With any other number of buttons nothing is clicked, and the close below ends the
            // wait.
            if (seen.buttons.size() == 1) {
                seen.button = box->standardButton(seen.buttons.front());
                seen.buttons.front()->click();
            }
        }
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    // Started before the box opens, so the look takes place as soon as events are processed,
    // whether or not infoBox itself waits.
    look.start(0);

    ui::qt::WidgetsToolkit toolkit;
    bool dismissed = false;
    toolkit.infoBox(infoBoxTitle, infoBoxText, [&dismissed] { dismissed = true; });
    // Processes events until the callback has run, and fails after a time limit rather than
    // hanging.
    EXPECT_TRUE(QTest::qWaitFor([&dismissed] { return dismissed; }));

    // Must come first and stop the test: the record's defaults for icon and owner equal the
    // expected values and would pass with no box seen.
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, "HiAsm Info");
    EXPECT_EQ(seen.text, QString::fromUtf8("Сделано в HiAsm."));
    EXPECT_EQ(seen.buttons.size(), 1);
    EXPECT_EQ(seen.button, QMessageBox::Ok);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.owner, nullptr);
}
