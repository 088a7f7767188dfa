#pragma once

#include "MainWindowOn.h"
#include "ui/fake/FakeOf.h"
#include "ui/fake/FakeToolkit.h"

// On the headless toolkit, where the test is the user.
class MainWindowFixture : public MainWindowOn<ui::fake::FakeToolkit> {
protected:
    ui::fake::FakeForm& window() const { return *toolkit.window(); }
    ui::fake::FakeMemo& inputEdit() const { return ui::fake::fakeOf(scheme.inputMemo); }
    ui::fake::FakeMemo& codeEdit() const { return ui::fake::fakeOf(scheme.codeMemo); }
    ui::fake::FakeCheckBox& anodeBox() const { return ui::fake::fakeOf(scheme.commonAnodeBox); }

    // Replaces the memo's text the way a user does: select all, delete, then
    // type; a "\n" is the Enter key.
    static void typeInto(ui::fake::FakeMemo& memo, const std::string& utf8)
    {
        memo.click({});
        memo.press(ui::fake::Key::CtrlA);
        memo.press(ui::fake::Key::Delete);
        memo.type(utf8);
    }
    void type(const char* utf8) { typeInto(inputEdit(), utf8); }

    // A click on the common-anode box, then the reconvert timer's tick.
    void clickAnodeAndReconvert()
    {
        anodeBox().click();
        reconvertClock().tick();
    }
};
