#pragma once

#include <QTest>
#include <QWidget>

namespace testing_support {

// Types text as key presses, any character included: QTest::keyClicks only
// knows ASCII. A "\n" is the Enter key.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(widget, Qt::Key_Return);
            continue;
        }
        const QString typed(c);
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, typed, Qt::NoModifier);
    }
}

} // namespace testing_support
