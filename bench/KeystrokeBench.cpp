// One keystroke's whole road on the real main window: the input memo's
// change, the conversion, the code memo's clear and append, the padder, the
// splitter and the sixteen digit cells. The text in the memo has 16, 100 or
// 10,000 characters; each timed step types one character at its end and the
// next step takes it away again (Backspace is a keystroke too). Repainting
// happens later, from the event loop, and is not counted.
//
// Pastes of 100 KB and 1 MB measure how long the window stays busy with one
// large edit, from the paste to the sixteen cells.

#include "app/MainWindowScheme.h"
#include "support/ManualClock.h"
#include "ui/qt/Controls.h"
#include "ui/qt/WidgetsToolkit.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <random>

namespace {

struct Window {
    testing_support::ManualClocks clocks;
    ui::qt::WidgetsToolkit toolkit;
    rt::Runtime runtime{.delivery = {}, .clocks = clocks.factory()};
    MainWindowScheme scheme{runtime, toolkit};

    Window()
    {
        scheme.start();
        clocks.at(1).tick(); // the startup broadcast: common cathode
        QApplication::processEvents();
    }
    QPlainTextEdit* input() const { return ui::qt::widgetOf(scheme.inputMemo); }
};

// Latin, Cyrillic, digits, blanks and a few characters without a row.
QString mixedText(qsizetype length, unsigned seed)
{
    const QString alphabet =
        QString::fromUtf8("0123456789AbCdEFghijklmnopqrstuvwxyz АбвгдЕЁжзийклмнопрстуфхцчшщъыьэюя#~{}");
    std::mt19937 random(seed);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    QString text;
    text.reserve(length);
    for (qsizetype i = 0; i < length; ++i)
        text += alphabet[pick(random)];
    return text;
}

void Keystroke(benchmark::State& state)
{
    Window window;
    QPlainTextEdit* input = window.input();
    input->setFocus();
    input->setPlainText(mixedText(state.range(0), 1));
    input->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            QTest::keyClick(input, Qt::Key_Backspace);
        else
            QTest::keyClick(input, Qt::Key_7);
        typed = !typed;
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["characters"] = static_cast<double>(state.range(0));
}
BENCHMARK(Keystroke)->Arg(16)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void Paste(benchmark::State& state)
{
    const QString text = mixedText(state.range(0), 2);
    for (auto _ : state) {
        state.PauseTiming();
        Window window;
        QPlainTextEdit* input = window.input();
        input->setFocus();
        state.ResumeTiming();

        input->insertPlainText(text);

        state.PauseTiming();
        if (window.scheme.codeMemo.text.get()->toStr().size() < static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("the code memo lost characters");
        state.ResumeTiming();
    }
}
BENCHMARK(Paste)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
