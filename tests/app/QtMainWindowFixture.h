#pragma once

#include "MainWindowOn.h"
#include "support/Typing.h"
#include "ui/qt/Controls.h"
#include "ui/qt/WidgetsToolkit.h"

#include <QTest>

// The main window scheme on the Qt toolkit and the offscreen platform, for
// what only that realisation promises.
class QtMainWindowFixture : public MainWindowOn<ui::qt::WidgetsToolkit> {
protected:
    QWidget* window() const { return ui::qt::windowOf(scheme.mainForm); }
    QPlainTextEdit* inputEdit() const { return ui::qt::widgetOf(scheme.inputMemo); }
    QPlainTextEdit* codeEdit() const { return ui::qt::widgetOf(scheme.codeMemo); }

    // Replaces the memo's text the way a user does: select all, then type.
    static void typeInto(QPlainTextEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        testing_support::typeText(edit, text);
    }
};
