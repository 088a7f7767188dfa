#pragma once

#include "ShownStrip.h"
#include "app/MainWindowScheme.h"
#include "runtime/Cp1251.h"
#include "support/ManualClock.h"
#include "support/Typing.h"
#include "ui/qt/Controls.h"

#include "ui/qt/WidgetsToolkit.h"

#include <QTest>
#include <gtest/gtest.h>

// The whole main window scheme on the offscreen platform, its timers driven
// by hand: reconvert timer first, startup timer second (creation order).
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() : runtime{.delivery = {}, .clocks = clocks.factory()}, scheme(runtime, toolkit) {}

    testing_support::ManualClocks::Clock& reconvertClock() { return clocks.at(0); }
    testing_support::ManualClocks::Clock& startupClock() { return clocks.at(1); }

    // Start, then the startup timer's tick: common cathode broadcast.
    void startAndBroadcast()
    {
        scheme.start();
        startupClock().tick();
    }

    QWidget* window() const { return ui::qt::windowOf(scheme.mainForm); }
    QPlainTextEdit* inputEdit() const { return ui::qt::widgetOf(scheme.inputMemo); }
    QPlainTextEdit* codeEdit() const { return ui::qt::widgetOf(scheme.codeMemo); }
    QCheckBox* anodeBox() const { return ui::qt::widgetOf(scheme.commonAnodeBox); }

    // Replaces the memo's text the way a user does: select all, then type.
    static void typeInto(QPlainTextEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        testing_support::typeText(edit, text);
    }
    void type(const char* utf8) { typeInto(inputEdit(), QString::fromUtf8(utf8)); }

    // A click on the common-anode box, then the reconvert timer's tick.
    void clickAnodeAndReconvert()
    {
        QTest::mouseClick(anodeBox(), Qt::LeftButton);
        reconvertClock().tick();
    }

    std::string codeText() const { return scheme.codeMemo.text.get()->toStr(); }

    int cellShows(int cell) const { return ::cellShows(scheme, cell); }
    std::array<int, 16> strip() const { return stripShows(scheme); }

    testing_support::ManualClocks clocks;
    ui::qt::WidgetsToolkit toolkit;
    rt::Runtime runtime;
    MainWindowScheme scheme;
};

// The strip when the first codes are given and the rest are the blank code.
inline std::array<int, 16> stripOf(std::initializer_list<int> first)
{
    std::array<int, 16> codes{};
    std::copy(first.begin(), first.end(), codes.begin());
    return codes;
}
