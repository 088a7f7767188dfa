#pragma once

#include "runtime/BitsToInt.h"
#include "runtime/Cable.h"
#include "runtime/ChangeMon.h"
#include "runtime/Convertor.h"
#include "runtime/DoData.h"
#include "runtime/Hub.h"
#include "runtime/IntToBits.h"
#include "runtime/Memory.h"
#include "runtime/MultiElement.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/ImgBtn.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollBar.h"

#include <array>

namespace editor {

// The large editable digit: eight segment pictures, eight bit boxes, the
// Char, Dec, Hex and Bin fields and the code scroll bar, all showing one lit
// pattern (the fields and the bar as pattern XOR anode mask).
//   outer input 0:      the common-anode setting changed; re-read it and
//                       refresh the fields and the bar;
//   outer input 1:      start: the pattern becomes 7;
//   outer data input 0: the common-anode state, 1 or 0.
// Nothing leaves the panel. It stands on the surface given to its creator.
class SegmentEditorPanel : public rt::Container {
public:
    static constexpr const char* className = "TClassChildPanel_6C622A0";
    static constexpr rt::OuterPoints outerPoints{.inputs = 2, .dataInputs = 1};

    SegmentEditorPanel(rt::THIMultiElement& host, ui::Surface& parent);

private:
    void createElements();
    void linkOuterPoints();
    void linkEntries();
    void linkCore();
    void linkDisplays();
    void linkBitBoxes();
    void linkSegments();
    void installMacroElements();

    ui::THIPanel& panel_;

    ui::THIEdit* charField_ = nullptr;
    ui::THIEdit* decField_ = nullptr;
    ui::THIEdit* hexField_ = nullptr;
    ui::THIEdit* binField_ = nullptr;
    rt::THIHub* valueHub_ = nullptr;
    rt::THIConvertor* charReader_ = nullptr;
    rt::THIConvertor* hexWriter_ = nullptr;
    rt::THIConvertor* charWriter_ = nullptr;
    rt::THIConvertor* hexReader_ = nullptr;
    rt::THIConvertor* binReader_ = nullptr;
    rt::THIConvertor* binWriter_ = nullptr;
    ui::THIScrollBar* codeScrollBar_ = nullptr;
    rt::THIDoData* startConstant_ = nullptr;
    std::array<ui::THICheckBox*, 8> bitBoxes_{};
    rt::THIBitsToInt* bitPacker_ = nullptr;
    rt::THIHub* bitHub_ = nullptr;
    std::array<ui::THIImgBtn*, 8> unlitPictures_{};
    std::array<ui::THIImgBtn*, 8> litPictures_{};
    rt::THIIntToBits* bitSplitter_ = nullptr;
    rt::THIHub* codeHub_ = nullptr;
    rt::THICableEvent* cableReceiver_ = nullptr;
    rt::THICableWork* cableSender_ = nullptr;
    rt::THIChangeMon* changeMonitor_ = nullptr;
    rt::THIMemory* zeroMemory_ = nullptr;
    std::array<rt::THIMultiElement*, 8> segmentSwitches_{};
    rt::THIMultiElement* maskKeeper_ = nullptr;
    rt::THIMultiElement* displayEncoder_ = nullptr;
    rt::THIMultiElement* entryDecoder_ = nullptr;
};

} // namespace editor
