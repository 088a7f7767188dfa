#pragma once

#include "convert/GetIndexData.h"
#include "convert/MultiReplace.h"
#include "convert/StrList.h"
#include "convert/StrPad.h"
#include "runtime/DoData.h"
#include "runtime/Hub.h"
#include "runtime/Memory.h"
#include "runtime/MultiElement.h"
#include "runtime/Timer.h"
#include "ui/CheckBox.h"
#include "ui/MainForm.h"
#include "ui/Memo.h"
#include "ui/StatusBar.h"
#include "ui/Toolkit.h"
#include "ui/WinTools.h"

#include <array>

// The main window scheme, TClassMainForm_6CD8330: it owns every element of
// the program. The fields are the elements in their creation order; the
// scheme destroys them in the reverse order, the main window last.
class MainWindowScheme : public rt::Scheme {
public:
    // Builds everything with delivery off: nothing fires while building.
    // The runtime's clocks are the toolkit's, or a test's own.
    MainWindowScheme(rt::Runtime& runtime, ui::Toolkit& toolkit);
    ~MainWindowScheme() override;

    // Switches delivery on, raises the main window's start event, shows it.
    void start();

    ui::THIMainForm& mainForm;
    rt::THIMultiElement& segmentEditorPanel;
    ui::THIWinTools& windowTool;
    std::array<rt::THIMultiElement*, 12> digitCells1to12;
    rt::THITimer& reconvertTimer;
    convert::THIStrList& str1List;
    convert::THiMultiReplace& codeReplacer;
    rt::THIMemory& codeMemory;
    ui::THIMemo& inputMemo;
    ui::THIMemo& codeMemo;
    rt::THIHub& resultHub;
    convert::THIStrList& str2List;
    convert::THIGetIndexData& tableSelector;
    rt::THIHub& convertHub;
    rt::THIDoData& anodeReset;
    rt::THITimer& startupTimer;
    rt::THIMultiElement& codeSplitter;
    rt::THIHub& polarityHub;
    convert::THiStrPad& codePadder;
    ui::THICheckBox& commonAnodeBox;
    rt::THIMultiElement& maskSelector;
    rt::THIMultiElement& padSelector;
    rt::THIHub& selectorHub;
    ui::THICheckBox& stayOnTopBox;
    rt::THIHub& startupHub;
    rt::THIHub& anodeHub;
    ui::THIStatusBar& statusBar;
    // Cells 13 to 16 were added to the scheme last and keep that place: the
    // window's children and the destruction follow the creation order.
    std::array<rt::THIMultiElement*, 4> digitCells13to16;

    // Digit cell 1 to 16, left to right.
    rt::THIMultiElement& digitCell(int number) const;

private:
    template <std::size_t N>
    std::array<rt::THIMultiElement*, N> makeDigitCells(std::size_t firstCell);
    void makeLinks();
    void installContainers();
};
