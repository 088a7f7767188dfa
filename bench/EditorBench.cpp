// One settle cycle of the segment editor on its real widgets, driven by real
// input events: a Dec entry of 999 over pattern 0 (the longest worked cycle:
// seven patterns displayed, eight nested splitter passes) and a click on a
// segment. The toolkit repaints later, from the event loop, which runs
// between the timed cycles and is not counted.

#include "../tests/editor/EditorTestScheme.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

using editor_tests::EditorTestScheme;
using editor_tests::PanelView;

// Segment A's picture stands at (35, 10) of the panel, whose corner is at
// (5, 5) of the window, and is 66 x 21: its middle, and its top-left pixel,
// which is the white beside the bar.
const QPoint segmentA{5 + 35 + 33, 5 + 10 + 10};
const QPoint besideSegmentA{5 + 35 + 1, 5 + 10 + 1};

struct ShownEditor {
    EditorTestScheme scheme;
    PanelView view{scheme.client};

    ShownEditor()
    {
        if (!scheme.show())
            std::abort();
        scheme.start();
    }
    void click(QPoint point) { QTest::mouseClick(scheme.top.windowHandle(), Qt::LeftButton, {}, point); }
    void selectAll(QLineEdit* field)
    {
        click(field->geometry().center());
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    }
};

void DecEntry999(benchmark::State& state)
{
    ShownEditor editor;
    QApplication::clipboard()->setText("999");
    QLineEdit* dec = editor.view.decField;
    for (auto _ : state) {
        state.PauseTiming();
        editor.selectAll(dec);
        QTest::keyClicks(dec, "0");
        QApplication::processEvents();
        editor.selectAll(dec);
        state.ResumeTiming();

        QTest::keyClick(dec, Qt::Key_V, Qt::ControlModifier);
    }
    if (editor.view.boxPattern() != 231 || dec->text() != "231")
        state.SkipWithError("did not settle on 231");
}
BENCHMARK(DecEntry999)->Unit(benchmark::kMicrosecond);

void SegmentClick(benchmark::State& state)
{
    ShownEditor editor;
    int clicks = 0;
    for (auto _ : state) {
        editor.click(segmentA);
        ++clicks;
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (editor.view.boxPattern() != (clicks % 2 ? 6 : 7))
        state.SkipWithError("the click did not toggle segment A");
}
BENCHMARK(SegmentClick)->Unit(benchmark::kMicrosecond);

// The same click on the white beside segment A: the toolkit's share of a
// click (hit test, press and release delivery) with no cycle behind it.
void ClickBesideSegment(benchmark::State& state)
{
    ShownEditor editor;
    for (auto _ : state) {
        editor.click(besideSegmentA);
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (editor.view.boxPattern() != 7)
        state.SkipWithError("a click beside the segment toggled it");
}
BENCHMARK(ClickBesideSegment)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
