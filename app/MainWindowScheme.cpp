/*
 * Creates the main window's elements, links them into an event network, then fills the container
 * hosts. An edit in inputMemo goes through convertHub to codeReplacer; the result passes
 * codeMemory and resultHub into codeMemo, whose change runs codePadder and then codeSplitter,
 * which feeds the digit cells. A check of commonAnodeBox fans out through anodeHub and polarityHub
 * to the table, mask, pad and segment editor.
 */
#include "app/MainWindowScheme.h"

#include "convert/Resources.h"
#include "editor/SegmentEditorPanel.h"
#include "preview/CodeSplitter.h"
#include "preview/DigitCell.h"
#include "preview/ModeValueSelector.h"

namespace {

const ui::Font controlFont{"MS Sans Serif", 8, false, false};
const ui::Font memoFont{"Consolas", 10, false, true};

ui::THIMainForm::Settings mainWindowSettings()
{
    return {.outer = {21, 105, 960, 260},
            .caption = "Brindlemax и конвертер текста в коды для LED индикатора",
            .colour = ui::Colour::ButtonFace,
            .font = {"Arial", 8, false, false},
            .icon = "ICON0"};
}

// name: what the memo holds, as assistive tools call it.
ui::THIMemo::Settings memoSettings(int top, std::string text, std::string name)
{
    // With tops 10 and 85 the first memo ends at 70, which leaves 15 before the second.
    return {.rect = {308, top, 636, 60},
            .colour = ui::Colour::Window,
            .font = memoFont,
            .text = std::move(text),
            .name = std::move(name)};
}

ui::THICheckBox::Settings boxSettings(ui::Rect rect, std::string caption)
{
    return {.rect = rect,
            .caption = std::move(caption),
            .checked = false,
            .colour = ui::Colour::ButtonFace,
            .font = controlFont};
}

// Stays in codeMemo until the first conversion clears it.
const char* const codeMemoInitialText = "Вверх вводится текст.\n"
                                        "Здесь появляется 7SegLED-код в виде \"$xx,\"\n"
                                        "Сегменты в байте расположены так: %HGFEDCBA";

const char* const contactLine = "Brindlemax 1.0 · вопросы и пожелания: brindlemax@example.org";

} // namespace

// firstCell counts from 1, so makeDigitCells<4>(13) makes instances 12 to 15; 0 would wrap around,
// the type being unsigned.
template <std::size_t N>
std::array<rt::THIMultiElement*, N> MainWindowScheme::makeDigitCells(std::size_t firstCell)
{
    std::array<rt::THIMultiElement*, N> cells{};
    for (std::size_t i = 0; i < N; ++i)
        cells[i] = &rt::makeHost<preview::DigitCell>(*this, firstCell - 1 + i); // cell c is instance c - 1
    return cells;
}

// C++ runs these initialisers in the order the header declares the fields, whatever the order
// here. mainForm has to stay ahead of the memos, boxes and status bar, which are built on it.
MainWindowScheme::MainWindowScheme(rt::Runtime& runtime, ui::Toolkit& toolkit)
    : rt::Scheme(runtime), mainForm(make<ui::THIMainForm>(toolkit, mainWindowSettings())),
      segmentEditorPanel(rt::makeHost<editor::SegmentEditorPanel>(*this)), windowTool(make<ui::THIWinTools>()),
      digitCells1to12(makeDigitCells<12>(1)),
      reconvertTimer(make<rt::THITimer>(runtime.clocks, rt::THITimer::Settings{10, 1, false})),
      str1List(make<convert::THIStrList>(resources::resourceText("Str1"))),
      codeReplacer(make<convert::THiMultiReplace>()), codeMemory(make<rt::THIMemory>()),
      inputMemo(make<ui::THIMemo>(mainForm.clientArea(), memoSettings(10, "", "Текст для перевода в коды"))),
      codeMemo(
          make<ui::THIMemo>(mainForm.clientArea(), memoSettings(85, codeMemoInitialText, "Коды текста в виде $xx,"))),
      resultHub(make<rt::THIHub>(1, 2)), str2List(make<convert::THIStrList>(resources::resourceText("Str2"))),
      tableSelector(make<convert::THIGetIndexData>(2)), convertHub(make<rt::THIHub>(2, 1)),
      anodeReset(make<rt::THIDoData>(rt::TData(0))),
      startupTimer(make<rt::THITimer>(runtime.clocks, rt::THITimer::Settings{10, 1, true})),
      codeSplitter(rt::makeHost<preview::CodeSplitter>(*this)), polarityHub(make<rt::THIHub>(1, 2)),
      codePadder(make<convert::THiStrPad>(
          convert::THiStrPad::Settings{.length = 63, .defaultString = "", .defaultPadText = ""})),
      commonAnodeBox(make<ui::THICheckBox>(mainForm.clientArea(), boxSettings({35, 205, 85, 20}, "Общий анод"))),
      maskSelector(rt::makeHost<preview::ModeValueSelector>(*this, preview::ModeValueSelector::Mask)),
      padSelector(rt::makeHost<preview::ModeValueSelector>(*this, preview::ModeValueSelector::Pad)),
      selectorHub(make<rt::THIHub>(1, 2)),
      stayOnTopBox(make<ui::THICheckBox>(mainForm.clientArea(), boxSettings({165, 205, 120, 20}, "Поверх всех окон"))),
      startupHub(make<rt::THIHub>(1, 2)), anodeHub(make<rt::THIHub>(1, 2)),
      statusBar(make<ui::THIStatusBar>(mainForm, ui::THIStatusBar::Settings{contactLine})),
      digitCells13to16(makeDigitCells<4>(13))
{
    makeLinks();
    installContainers();
}

MainWindowScheme::~MainWindowScheme() = default;

// number runs from 1 to 16: 12 gives index 11 of the first array, 13 gives index 0 of the second.
// Outside that range at() throws std::out_of_range: 17 asks for index 4 of four, and 0 becomes a
// huge unsigned index.
rt::THIMultiElement& MainWindowScheme::digitCell(int number) const
{
    return number <= 12 ? *digitCells1to12.at(number - 1) : *digitCells13to16.at(number - 13);
}

// An event link names the source first and the action it triggers second; a data link names the
// reader first and the provider second, as in codeReplacer.text reading inputMemo.text.
void MainWindowScheme::makeLinks()
{
    link(segmentEditorPanel.dataIn(0), commonAnodeBox.checked);
    link(windowTool.handle, mainForm.handle);
    link(reconvertTimer.onTimer, convertHub.in(1));
    link(codeReplacer.onResult, codeMemory.doValue);
    link(codeReplacer.text, inputMemo.text);
    link(codeReplacer.list, tableSelector.value);
    link(codeMemory.onData, resultHub.in(0));
    link(inputMemo.onChange, convertHub.in(0));
    link(codeMemo.onChange, codePadder.doPad);
    link(codeMemo.str, codeMemory.value);
    // The clear belongs before the add, or it would wipe the new codes; codeMemo takes the text to
    // add from codeMemory.
    link(resultHub.out(0), codeMemo.doClear);
    link(resultHub.out(1), codeMemo.doAdd);
    // codeReplacer has no table of its own: it reads whichever of these two lists tableSelector's
    // index picks.
    link(tableSelector.data(0), str1List.text);
    link(tableSelector.data(1), str2List.text);
    link(convertHub.out(0), codeReplacer.doReplace);
    link(anodeReset.onEventData, commonAnodeBox.doCheck);
    link(startupTimer.onTimer, anodeReset.doData);
    // Output k drives cell k + 1, so output 0 feeds cell 1; picks must not exceed the 16 cells.
    for (int k = 0; k < preview::CodeSplitter::picks; ++k)
        link(codeSplitter.out(k), digitCell(k + 1).in(0));
    link(codeSplitter.dataIn(0), maskSelector.dataOut(0));
    link(polarityHub.out(0), selectorHub.in(0));
    link(polarityHub.out(1), tableSelector.doIndex);
    link(codePadder.onResult, codeSplitter.in(0));
    link(codePadder.string, codeMemo.text);
    link(codePadder.padText, padSelector.dataOut(0));
    link(commonAnodeBox.onCheck, anodeHub.in(0));
    // Switching the table does not itself convert anything. The click starts this timer, whose
    // tick enters convertHub beside the text changes; without it the old codes would stay until
    // the next edit.
    link(commonAnodeBox.onClick, reconvertTimer.doStart);
    link(selectorHub.out(0), maskSelector.in(0));
    link(selectorHub.out(1), padSelector.in(0));
    link(stayOnTopBox.onCheck, windowTool.doStayOnTop);
    link(mainForm.onCreate, startupHub.in(0));
    link(startupHub.out(0), stayOnTopBox.doCheck);
    link(startupHub.out(1), segmentEditorPanel.in(1));
    link(anodeHub.out(0), polarityHub.in(0));
    link(anodeHub.out(1), segmentEditorPanel.in(0));
}

// Each container's inside is built here, after every link, in the order the
// hosts were made (cells 13 to 16 last, as they were made).
void MainWindowScheme::installContainers()
{
    ui::Surface& client = mainForm.clientArea();
    segmentEditorPanel.install<editor::SegmentEditorPanel>(client);
    // install takes the cell number from 1, where makeHost took the instance from 0.
    for (int cell = 1; cell <= 12; ++cell)
        digitCell(cell).install<preview::DigitCell>(client, cell);
    codeSplitter.install<preview::CodeSplitter>();
    // The mode given here has to match the one the host was made with.
    maskSelector.install<preview::ModeValueSelector>(preview::ModeValueSelector::Mask);
    padSelector.install<preview::ModeValueSelector>(preview::ModeValueSelector::Pad);
    for (int cell = 13; cell <= 16; ++cell)
        digitCell(cell).install<preview::DigitCell>(client, cell);
}

void MainWindowScheme::start()
{
    // Delivery goes on before mainForm.start(), or the start event would not reach startupHub.
    runtime().delivery.on = true;
    mainForm.start();
    mainForm.show();
}
