#include "app/MainWindowScheme.h"

#include "ui/Clock.h"

namespace {

// The digit cells' generated class names, cell 1 to 16.
constexpr std::array<const char*, 16> digitCellClassNames = {
    "TClassChildPanel_6C637F0", "TClassChildPanel_6C63950", "TClassChildPanel_6C63AB0",
    "TClassChildPanel_6C63C10", "TClassChildPanel_6C63D70", "TClassChildPanel_6C63ED0",
    "TClassChildPanel_6C64030", "TClassChildPanel_6C64190", "TClassChildPanel_6C642F0",
    "TClassChildPanel_6C64450", "TClassChildPanel_6C645B0", "TClassChildPanel_6C64710",
    "TClassChildPanel_6DD0660", "TClassChildPanel_6DD07C0", "TClassChildPanel_6DD0920",
    "TClassChildPanel_6DD0A80",
};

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

ui::THIMemo::Settings memoSettings(int top, std::string text)
{
    return {.rect = {308, top, 636, 60}, .colour = ui::Colour::Window, .font = memoFont, .text = std::move(text)};
}

ui::THICheckBox::Settings boxSettings(ui::Rect rect, std::string caption)
{
    return {.rect = rect, .caption = std::move(caption), .checked = false, .colour = ui::Colour::ButtonFace,
            .font = controlFont};
}

const char* const codeMemoInitialText = "Вверх вводится текст.\n"
                                        "Здесь появляется 7SegLED-код в виде \"$xx,\"\n"
                                        "Сегменты в байте расположены так: %HGFEDCBA";

const char* const contactLine = "Brindlemax 1.0 · вопросы и пожелания: brindlemax@example.org";

} // namespace

template <std::size_t N>
std::array<rt::THIMultiElement*, N> MainWindowScheme::makeDigitCells(int first)
{
    std::array<rt::THIMultiElement*, N> cells{};
    for (std::size_t i = 0; i < N; ++i)
        cells[i] = &make<rt::THIMultiElement>(*this, digitCellClassNames.at(first - 1 + i), rt::OuterPoints{1, 0, 0, 0});
    return cells;
}

MainWindowScheme::MainWindowScheme(rt::Runtime& runtime)
    : rt::Scheme(runtime),
      mainForm(make<ui::THIMainForm>(mainWindowSettings())),
      segmentEditorPanel(make<rt::THIMultiElement>(*this, "TClassChildPanel_6C622A0", rt::OuterPoints{2, 0, 1, 0})),
      windowTool(make<ui::THIWinTools>()),
      digitCells1to12(makeDigitCells<12>(1)),
      reconvertTimer(make<rt::THITimer>(runtime.clocks, rt::THITimer::Settings{10, 1, false})),
      codeMemory(make<rt::THIMemory>()),
      inputMemo(make<ui::THIMemo>(mainForm.clientArea(), memoSettings(10, ""))),
      codeMemo(make<ui::THIMemo>(mainForm.clientArea(), memoSettings(85, codeMemoInitialText))),
      resultHub(make<rt::THIHub>(1, 2)),
      convertHub(make<rt::THIHub>(2, 1)),
      anodeReset(make<rt::THIDoData>(rt::TData(0))),
      startupTimer(make<rt::THITimer>(runtime.clocks, rt::THITimer::Settings{10, 1, true})),
      codeSplitter(make<rt::THIMultiElement>(*this, "TClassMultiElement_6C64A80", rt::OuterPoints{1, 16, 1, 0})),
      polarityHub(make<rt::THIHub>(1, 2)),
      commonAnodeBox(make<ui::THICheckBox>(mainForm.clientArea(), boxSettings({35, 205, 85, 20}, "Общий анод"))),
      maskSelector(make<rt::THIMultiElement>(*this, "TClassMultiElement_6DD0030", rt::OuterPoints{1, 0, 0, 1})),
      padSelector(make<rt::THIMultiElement>(*this, "TClassMultiElement_6DD0240", rt::OuterPoints{1, 0, 0, 1})),
      selectorHub(make<rt::THIHub>(1, 2)),
      stayOnTopBox(make<ui::THICheckBox>(mainForm.clientArea(), boxSettings({165, 205, 120, 20}, "Поверх всех окон"))),
      startupHub(make<rt::THIHub>(1, 2)),
      anodeHub(make<rt::THIHub>(1, 2)),
      statusBar(make<ui::THIStatusBar>(mainForm, ui::THIStatusBar::Settings{contactLine})),
      digitCells13to16(makeDigitCells<4>(13))
{
    makeLinks();
}

MainWindowScheme::~MainWindowScheme() = default;

rt::THIMultiElement& MainWindowScheme::digitCell(int number) const
{
    return number <= 12 ? *digitCells1to12.at(number - 1) : *digitCells13to16.at(number - 13);
}

void MainWindowScheme::makeLinks()
{
    link(segmentEditorPanel.dataIn(0), commonAnodeBox.checked);
    link(windowTool.handle, mainForm.handle);
    link(reconvertTimer.onTimer, convertHub.in(1));
    link(codeMemory.onData, resultHub.in(0));
    link(inputMemo.onChange, convertHub.in(0));
    link(codeMemo.str, codeMemory.value);
    link(resultHub.out(0), codeMemo.doClear);
    link(resultHub.out(1), codeMemo.doAdd);
    link(anodeReset.onEventData, commonAnodeBox.doCheck);
    link(startupTimer.onTimer, anodeReset.doData);
    for (int k = 0; k < 16; ++k)
        link(codeSplitter.out(k), digitCell(k + 1).in(0));
    link(codeSplitter.dataIn(0), maskSelector.dataOut(0));
    link(polarityHub.out(0), selectorHub.in(0));
    link(commonAnodeBox.onCheck, anodeHub.in(0));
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

void MainWindowScheme::start()
{
    runtime().delivery.on = true;
    mainForm.start();
    mainForm.show();
}
