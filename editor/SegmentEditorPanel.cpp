#include "editor/SegmentEditorPanel.h"

#include "editor/DisplayEncoder.h"
#include "editor/EntryDecoder.h"
#include "editor/MaskKeeper.h"
#include "editor/SegmentSwitch.h"

#include <string>

namespace editor {

namespace {

using Mode = rt::THIConvertor::Mode;

// Segments by bit: 0 = A (top) ... 6 = G (middle), 7 = H (the point).
enum Segment { A, B, C, D, E, F, G, H };

constexpr const char* segmentSwitchClass[8] = {
    "TClassMultiElement_6C62E50", "TClassMultiElement_6C62610", "TClassMultiElement_6C63270",
    "TClassMultiElement_6C63530", "TClassMultiElement_6C63690", "TClassMultiElement_6C62FB0",
    "TClassMultiElement_6C63110", "TClassMultiElement_6C633D0",
};
constexpr const char* maskKeeperClass = "TClassMultiElement_6C62980";
constexpr const char* displayEncoderClass = "TClassMultiElement_6C62B90";
constexpr const char* entryDecoderClass = "TClassMultiElement_6C62CF0";

struct Picture {
    ui::Rect rect;
    int unlit; // BITMAPn
    int lit;
};
constexpr Picture pictures[8] = {
    {{35, 10, 70, 25}, 0, 8},   // A
    {{95, 25, 25, 70}, 4, 12},  // B
    {{95, 100, 25, 70}, 6, 14}, // C
    {{35, 160, 70, 25}, 2, 10}, // D
    {{20, 100, 25, 70}, 5, 13}, // E
    {{20, 25, 25, 70}, 3, 11},  // F
    {{35, 85, 70, 25}, 1, 9},   // G
    {{110, 170, 20, 20}, 7, 15} // H
};
// The pictures are created in this order, unlit ones first.
constexpr Segment pictureOrder[8] = {A, G, D, F, B, E, C, H};

struct SegmentLetter {
    int left, top, width;
};
constexpr SegmentLetter segmentLetters[8] = {
    {65, 32, 11}, {120, 52, 11}, {120, 122, 11}, {65, 142, 11}, {10, 122, 11}, {10, 52, 8}, {65, 67, 11}, {120, 152, 11},
};

// Bit boxes stand in a row, bit 7 at the left; labels above and below them.
constexpr int bitBoxLeft(int bit) { return 261 - 15 * bit; }
constexpr int bitLabelLeft(int bit) { return 263 - 15 * bit; }
constexpr int boxLetterWidth[8] = {11, 11, 11, 12, 11, 10, 12, 12};

constexpr ui::Rect panelRect{5, 5, 293, 190};

ui::THIEdit::Settings field(int top, ui::THIEdit::Mode mode, int typingLimit)
{
    return {.rect = {185, top, 65, 20},
            .mode = mode,
            .typingLimit = typingLimit,
            .alignment = ui::Alignment::Centre,
            .colour = ui::Colour::Window};
}

ui::THILabel::Settings caption(ui::Rect rect, std::string text, ui::Alignment alignment, bool bold = false)
{
    return {.rect = rect,
            .caption = std::move(text),
            .alignment = alignment,
            .autoSize = true,
            .colour = ui::Colour::ButtonFace,
            .font = {.bold = bold}};
}

std::string bitmap(int number)
{
    return "BITMAP" + std::to_string(number);
}

} // namespace

SegmentEditorPanel::SegmentEditorPanel(rt::THIMultiElement& host, ui::Surface& parent)
    : Container(host), panel_(make<ui::THIPanel>(parent, ui::THIPanel::Settings{panelRect, ui::Colour::ButtonFace}))
{
    createElements();
    // The order of the links does not matter: nothing fires before start.
    linkOuterPoints();
    linkEntries();
    linkCore();
    linkDisplays();
    linkBitBoxes();
    linkSegments();
    installMacroElements();
    // Tab and Shift+Tab move through the fields, the bar and the boxes in
    // the order of their creation; the pictures and captions take no focus.
}

void SegmentEditorPanel::createElements()
{
    using ui::Alignment;
    using ui::THIEdit;
    ui::Surface& surface = panel_.surface();

    charField_ = &make<THIEdit>(surface, field(10, THIEdit::Mode::Text, 1));
    make<ui::THILabel>(surface, caption({155, 15, 26, 17}, "Char", Alignment::Left));
    decField_ = &make<THIEdit>(surface, field(40, THIEdit::Mode::Number, 3));
    make<ui::THILabel>(surface, caption({155, 45, 24, 17}, "Dec", Alignment::Left));
    hexField_ = &make<THIEdit>(surface, field(70, THIEdit::Mode::Text, 2));
    make<ui::THILabel>(surface, caption({155, 75, 23, 17}, "Hex", Alignment::Left));
    binField_ = &make<THIEdit>(surface, field(100, THIEdit::Mode::Text, 8));
    make<ui::THILabel>(surface, caption({155, 105, 19, 17}, "Bin", Alignment::Left));
    valueHub_ = &make<rt::THIHub>(3, 1);
    charReader_ = &make<rt::THIConvertor>(Mode::CharToCode);
    hexWriter_ = &make<rt::THIConvertor>(Mode::IntToHex);
    charWriter_ = &make<rt::THIConvertor>(Mode::CodeToChar);
    hexReader_ = &make<rt::THIConvertor>(Mode::HexToInt);
    binReader_ = &make<rt::THIConvertor>(Mode::BinToInt);
    binWriter_ = &make<rt::THIConvertor>(Mode::IntToBin);
    codeScrollBar_ = &make<ui::THIScrollBar>(
        surface, ui::THIScrollBar::Settings{.rect = {257, 10, 20, 110}, .colour = ui::Colour::ButtonHighlight});
    startConstant_ = &make<rt::THIDoData>(rt::TData(7));
    for (int bit = 0; bit < 8; ++bit) {
        bitBoxes_[bit] = &make<ui::THICheckBox>(surface, ui::THICheckBox::Settings{.rect = {bitBoxLeft(bit), 149, 15, 20},
                                                                                   .caption = "",
                                                                                   .checked = false,
                                                                                   .colour = ui::Colour::ButtonFace,
                                                                                   .font = {}});
        make<ui::THILabel>(surface, caption({bitLabelLeft(bit), 169, boxLetterWidth[bit], 17},
                                            std::string(1, static_cast<char>('A' + bit)), Alignment::Centre));
    }
    bitPacker_ = &make<rt::THIBitsToInt>(8);
    bitHub_ = &make<rt::THIHub>(8, 1);
    for (Segment s : pictureOrder)
        unlitPictures_[s] = &make<ui::THIImgBtn>(
            surface, ui::THIImgBtn::Settings{pictures[s].rect, bitmap(pictures[s].unlit), ui::THIImgBtn::Mode::Shaped, true});
    for (Segment s : pictureOrder)
        litPictures_[s] = &make<ui::THIImgBtn>(
            surface, ui::THIImgBtn::Settings{pictures[s].rect, bitmap(pictures[s].lit), ui::THIImgBtn::Mode::Shaped, false});
    bitSplitter_ = &make<rt::THIIntToBits>(8);
    for (int bit = 0; bit < 8; ++bit) {
        const SegmentLetter& letter = segmentLetters[bit];
        make<ui::THILabel>(surface, caption({letter.left, letter.top, letter.width, 17},
                                            std::string(1, static_cast<char>('a' + bit)), Alignment::Centre, true));
    }
    segmentSwitches_[B] = &make<rt::THIMultiElement>(*this, segmentSwitchClass[B], SegmentSwitch::outerPoints);
    codeHub_ = &make<rt::THIHub>(1, 2);
    cableReceiver_ = &make<rt::THICableEvent>(8, 0);
    cableSender_ = &make<rt::THICableWork>(8, 0);
    changeMonitor_ = &make<rt::THIChangeMon>();
    zeroMemory_ = &make<rt::THIMemory>(rt::TData(0));
    maskKeeper_ = &make<rt::THIMultiElement>(*this, maskKeeperClass, MaskKeeper::outerPoints);
    displayEncoder_ = &make<rt::THIMultiElement>(*this, displayEncoderClass, DisplayEncoder::outerPoints);
    entryDecoder_ = &make<rt::THIMultiElement>(*this, entryDecoderClass, EntryDecoder::outerPoints);
    for (int bit = 0; bit < 8; ++bit)
        make<ui::THILabel>(surface, caption({bitLabelLeft(bit), 134, 10, 17}, std::to_string(bit), Alignment::Centre));
    for (Segment s : {A, F, G, C, H, D, E})
        segmentSwitches_[s] = &make<rt::THIMultiElement>(*this, segmentSwitchClass[s], SegmentSwitch::outerPoints);
}

void SegmentEditorPanel::linkOuterPoints()
{
    link(outer().onEvent(0), maskKeeper_->in(0));
    link(outer().onEvent(1), startConstant_->doData);
    link(maskKeeper_->dataIn(0), outer().getData(0));
}

void SegmentEditorPanel::linkEntries()
{
    link(charField_->onChange, charReader_->doConvert);
    link(charReader_->onResult, entryDecoder_->in(0));
    link(decField_->onChange, entryDecoder_->in(1));
    link(hexField_->onChange, hexReader_->doConvert);
    link(hexReader_->onResult, entryDecoder_->in(2));
    link(binField_->onChange, binReader_->doConvert);
    link(binReader_->onResult, entryDecoder_->in(3));
    link(codeScrollBar_->onPosition, entryDecoder_->in(4));
    link(entryDecoder_->out(0), valueHub_->in(1));
    link(entryDecoder_->dataIn(0), maskKeeper_->dataOut(0));
}

// The only loop: value hub, change monitor, bit splitter, switches, bit
// boxes, bit packer, value hub. The change monitor cuts it as soon as the
// packed pattern repeats the value it passed last.
void SegmentEditorPanel::linkCore()
{
    link(startConstant_->onEventData, valueHub_->in(0));
    link(bitPacker_->onNumber, valueHub_->in(2));
    link(valueHub_->out(0), changeMonitor_->doData);
    link(changeMonitor_->onData, codeHub_->in(0));
    link(codeHub_->out(0), displayEncoder_->in(0));
    link(codeHub_->out(1), bitSplitter_->doBits);
    link(maskKeeper_->out(0), displayEncoder_->in(1));
}

void SegmentEditorPanel::linkDisplays()
{
    link(displayEncoder_->out(0), charWriter_->doConvert);
    link(charWriter_->onResult, charField_->doText);
    link(displayEncoder_->out(1), decField_->doText);
    link(displayEncoder_->out(2), hexWriter_->doConvert);
    link(hexWriter_->onResult, hexField_->doText);
    link(displayEncoder_->out(3), binWriter_->doConvert);
    link(binWriter_->onResult, binField_->doText);
    link(displayEncoder_->out(4), codeScrollBar_->doPosition);
    link(displayEncoder_->dataIn(0), maskKeeper_->dataOut(0));
}

void SegmentEditorPanel::linkBitBoxes()
{
    for (int bit = 0; bit < 8; ++bit)
        link(bitBoxes_[bit]->onCheck, bitHub_->in(bit));
    link(bitHub_->out(0), bitPacker_->doNumber);
    for (int bit = 0; bit < 8; ++bit)
        link(bitPacker_->bit(bit), bitBoxes_[bit]->checked);
    rt::linkCable(*this, cableSender_->wire, cableReceiver_->wire);
    for (int bit = 0; bit < 8; ++bit)
        link(cableReceiver_->onEvent(bit), bitBoxes_[bit]->doCheck);
}

void SegmentEditorPanel::linkSegments()
{
    for (int bit = 0; bit < 8; ++bit) {
        rt::THIMultiElement& segmentSwitch = *segmentSwitches_[bit];
        link(unlitPictures_[bit]->onClick, segmentSwitch.in(0));
        link(litPictures_[bit]->onClick, segmentSwitch.in(1));
        link(bitSplitter_->onBit(bit), segmentSwitch.in(2));
        link(segmentSwitch.out(0), unlitPictures_[bit]->doVisible);
        link(segmentSwitch.out(1), litPictures_[bit]->doVisible);
        link(segmentSwitch.out(2), cableSender_->doWork(bit));
        link(segmentSwitch.dataIn(0), zeroMemory_->value);
    }
}

void SegmentEditorPanel::installMacroElements()
{
    segmentSwitches_[B]->install<SegmentSwitch>();
    maskKeeper_->install<MaskKeeper>();
    displayEncoder_->install<DisplayEncoder>();
    entryDecoder_->install<EntryDecoder>();
    for (Segment s : {A, F, G, C, H, D, E})
        segmentSwitches_[s]->install<SegmentSwitch>();
}

} // namespace editor
