/*
 * Builds a panel that edits one eight-segment pattern as a character, a number in three notations,
 * a scroll bar position, a row of bit boxes and clickable segment pictures. The constructor
 * creates the elements and links them; after that, data moves only through the links. Typed and
 * scrolled codes are XORed with the mask to give a pattern, whereas the start value and the bit
 * boxes supply a pattern directly. Each pattern that passes the change monitor goes first to the
 * encoder, which refreshes the fields and the bar, and then to the bit splitter, which drives the
 * pictures and boxes.
 */
#include "editor/SegmentEditorPanel.h"

#include "editor/DisplayEncoder.h"
#include "editor/EntryDecoder.h"
#include "editor/MaskKeeper.h"
#include "editor/SegmentSwitch.h"
#include "runtime/BitsToInt.h"
#include "runtime/Cable.h"
#include "runtime/ChangeMon.h"
#include "runtime/Convertor.h"
#include "runtime/DoData.h"
#include "runtime/Hub.h"
#include "runtime/IntToBits.h"
#include "runtime/Memory.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/ImgBtn.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollBar.h"

#include <array>
#include <stdexcept>
#include <string>

namespace editor {

namespace {

using Mode = rt::THIConvertor::Mode;

// Segments by bit: 0 = A (top) ... 6 = G (middle), 7 = H (the point).
enum Segment { A, B, C, D, E, F, G, H };

// Both pictures of a segment share one rectangle, and in the table below the lit number is the
// unlit number plus 8.
struct Picture {
    ui::Rect rect;
    int unlit; // BITMAPn
    int lit;
};
// Indexed by Segment, so the rows must stay in the order A to H.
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

// The height is not kept here, because createElements gives every letter a height of 17.
struct SegmentLetter {
    int left, top, width;
};
// Indexed by bit, like pictures.
constexpr SegmentLetter segmentLetters[8] = {
    {65, 32, 11},  {120, 52, 11}, {120, 122, 11}, {65, 142, 11},
    {10, 122, 11}, {10, 52, 8},   {65, 67, 11},   {120, 152, 11},
};

// Bit boxes stand in a row, bit 7 at the left; labels above and below them.
constexpr int bitBoxLeft(int bit)
{
    // The step of 15 equals the box width, so the boxes touch: bit 0 stands at 261 and bit 7 at
    // 156.
    return 261 - 15 * bit;
}
constexpr int bitLabelLeft(int bit)
{
    // Two pixels in from the box's left edge, which puts a digit 10 wide about mid-box: 263 + 5 =
    // 268 against 261 + 7.5.
    return 263 - 15 * bit;
}
// Indexed by bit, for the letters A to H under the boxes.
constexpr int boxLetterWidth[8] = {11, 11, 11, 12, 11, 10, 12, 12};

constexpr ui::Rect panelRect{5, 5, 293, 190};

// name: the caption beside the field, which assistive tools read as its name.
ui::THIEdit::Settings field(int top, ui::THIEdit::Mode mode, int typingLimit, const char* name)
{
    // The fields share their left edge and size, so only top places them in the column.
    return {.rect = {185, top, 65, 20},
            .mode = mode,
            .typingLimit = typingLimit,
            .alignment = ui::Alignment::Centre,
            .colour = ui::Colour::Window,
            .name = name};
}

// What assistive tools call each segment and its bit box, in the window's
// language: "сегмент A" ... "сегмент G", and the point "точка H".
std::string segmentName(int segment)
{
    // segment must be 0 to 7, as nothing here checks it; 2 gives "сегмент C".
    return std::string(segment == H ? "точка " : "сегмент ") + static_cast<char>('A' + segment);
}

std::string bitBoxName(int bit)
{
    // Bit 7 gives "бит 7, точка H".
    return "бит " + std::to_string(bit) + ", " + segmentName(bit);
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

} // namespace

std::string SegmentEditorPanel::pictureName(int segment, bool lit)
{
    // Checked before the table is indexed, since a caller outside this file can pass any number.
    // Segment 1 lit gives "BITMAP12".
    if (segment < 0 || segment >= 8)
        throw std::out_of_range("segment " + std::to_string(segment));
    const Picture& picture = pictures[segment];
    return "BITMAP" + std::to_string(lit ? picture.lit : picture.unlit);
}

// The inner elements the links and the macro elements' installation use.
// Only the constructor needs them: the panel keeps none.
struct SegmentEditorPanel::Elements {
    ui::THIEdit* charField = nullptr;
    ui::THIEdit* decField = nullptr;
    ui::THIEdit* hexField = nullptr;
    ui::THIEdit* binField = nullptr;
    rt::THIHub* valueHub = nullptr;
    rt::THIConvertor* charReader = nullptr;
    rt::THIConvertor* hexWriter = nullptr;
    rt::THIConvertor* charWriter = nullptr;
    rt::THIConvertor* hexReader = nullptr;
    rt::THIConvertor* binReader = nullptr;
    rt::THIConvertor* binWriter = nullptr;
    ui::THIScrollBar* codeScrollBar = nullptr;
    // Holds the pattern that outer input 1 loads.
    rt::THIDoData* startConstant = nullptr;
    // This array and the picture and switch arrays are indexed by bit, not by order of creation,
    // so the same index always means the same segment.
    std::array<ui::THICheckBox*, 8> bitBoxes{};
    rt::THIBitsToInt* bitPacker = nullptr;
    rt::THIHub* bitHub = nullptr;
    std::array<ui::THIImgBtn*, 8> unlitPictures{};
    std::array<ui::THIImgBtn*, 8> litPictures{};
    rt::THIIntToBits* bitSplitter = nullptr;
    rt::THIHub* codeHub = nullptr;
    rt::THICableEvent* cableReceiver = nullptr;
    rt::THICableWork* cableSender = nullptr;
    rt::THIChangeMon* changeMonitor = nullptr;
    // The data source that all eight segment switches share; no link writes to it, so it keeps its
    // initial 0.
    rt::THIMemory* zeroMemory = nullptr;
    std::array<rt::THIMultiElement*, 8> segmentSwitches{};
    rt::THIMultiElement* maskKeeper = nullptr;
    rt::THIMultiElement* displayEncoder = nullptr;
    rt::THIMultiElement* entryDecoder = nullptr;
};

SegmentEditorPanel::SegmentEditorPanel(rt::THIMultiElement& host, ui::Surface& parent) : Container(host)
{
    Elements e;
    // This must come first: the functions below dereference the pointers it fills in. All controls
    // are created on this panel's surface, not on parent.
    createElements(e, make<ui::THIPanel>(parent, ui::THIPanel::Settings{panelRect, ui::Colour::ButtonFace}).surface());
    // Links are made with delivery off, so the order of these calls changes
    // nothing; only a hub's output numbers order what it fires.
    linkOuterPoints(e);
    linkEntries(e);
    linkCore(e);
    linkDisplays(e);
    linkBitBoxes(e);
    linkSegments(e);
    // The hosts' outer points are already linked by the time their contents are installed.
    installMacroElements(e);
    // Tab and Shift+Tab move through the fields, the bar and the boxes in
    // the order of their creation; the pictures and captions take no focus.
}

void SegmentEditorPanel::createElements(Elements& e, ui::Surface& surface)
{
    using ui::Alignment;
    using ui::THIEdit;

    // The typing limits match the longest spelling of one byte in each notation: one character,
    // 255, FF and 11111111.
    e.charField = &make<THIEdit>(surface, field(10, THIEdit::Mode::Text, 1, "Char"));
    make<ui::THILabel>(surface, caption({155, 15, 26, 17}, "Char", Alignment::Left));
    e.decField = &make<THIEdit>(surface, field(40, THIEdit::Mode::Number, 3, "Dec"));
    make<ui::THILabel>(surface, caption({155, 45, 24, 17}, "Dec", Alignment::Left));
    e.hexField = &make<THIEdit>(surface, field(70, THIEdit::Mode::Text, 2, "Hex"));
    make<ui::THILabel>(surface, caption({155, 75, 23, 17}, "Hex", Alignment::Left));
    e.binField = &make<THIEdit>(surface, field(100, THIEdit::Mode::Text, 8, "Bin"));
    make<ui::THILabel>(surface, caption({155, 105, 19, 17}, "Bin", Alignment::Left));
    // Three sources supply a pattern: the start constant, the entry decoder and the bit packer.
    e.valueHub = &make<rt::THIHub>(3, 1);
    // Three readers and three writers are enough, because the decimal field and the scroll bar
    // exchange plain numbers with the decoder and encoder.
    e.charReader = &make<rt::THIConvertor>(Mode::CharToCode);
    e.hexWriter = &make<rt::THIConvertor>(Mode::IntToHex);
    e.charWriter = &make<rt::THIConvertor>(Mode::CodeToChar);
    e.hexReader = &make<rt::THIConvertor>(Mode::HexToInt);
    e.binReader = &make<rt::THIConvertor>(Mode::BinToInt);
    e.binWriter = &make<rt::THIConvertor>(Mode::IntToBin);
    e.codeScrollBar = &make<ui::THIScrollBar>(
        surface,
        ui::THIScrollBar::Settings{.rect = {257, 10, 20, 110}, .colour = ui::Colour::ButtonHighlight, .name = "Код"});
    // 7 = 1 + 2 + 4, so bits 0, 1 and 2 are set: segments A, B and C, the shape of a seven.
    e.startConstant = &make<rt::THIDoData>(rt::TData(7));
    // Bit 0 is created first but stands at the right end, so Tab walks the boxes from right to
    // left.
    for (int bit = 0; bit < 8; ++bit) {
        e.bitBoxes[bit] = &make<ui::THICheckBox>(surface,
                                                 ui::THICheckBox::Settings{.rect = {bitBoxLeft(bit), 149, 15, 20},
                                                                           .caption = "",
                                                                           .checked = false,
                                                                           .colour = ui::Colour::ButtonFace,
                                                                           .font = {},
                                                                           .name = bitBoxName(bit)});
        make<ui::THILabel>(surface,
                           caption({bitLabelLeft(bit), 169, boxLetterWidth[bit], 17},
                                   std::string(1, static_cast<char>('A' + bit)), Alignment::Centre));
    }
    e.bitPacker = &make<rt::THIBitsToInt>(8);
    e.bitHub = &make<rt::THIHub>(8, 1);
    // The unlit and lit picture of a segment also share one accessible name; only the bitmap name
    // and the flag before the accessible name differ.
    for (Segment s : pictureOrder)
        e.unlitPictures[s] =
            &make<ui::THIImgBtn>(surface,
                                 ui::THIImgBtn::Settings{pictures[s].rect, pictureName(s, false),
                                                         ui::THIImgBtn::Mode::Shaped, true, segmentName(s)});
    for (Segment s : pictureOrder)
        e.litPictures[s] =
            &make<ui::THIImgBtn>(surface,
                                 ui::THIImgBtn::Settings{pictures[s].rect, pictureName(s, true),
                                                         ui::THIImgBtn::Mode::Shaped, false, segmentName(s)});
    e.bitSplitter = &make<rt::THIIntToBits>(8);
    for (int bit = 0; bit < 8; ++bit) {
        const SegmentLetter& letter = segmentLetters[bit];
        make<ui::THILabel>(surface,
                           caption({letter.left, letter.top, letter.width, 17},
                                   std::string(1, static_cast<char>('a' + bit)), Alignment::Centre, true));
    }
    // B's switch stands apart from the other seven, as in the scheme's own
    // element order, which the installation and the destruction follow.
    e.segmentSwitches[B] = &rt::makeHost<SegmentSwitch>(*this, B);
    // One pattern in, two outputs: 0 for the encoder and 1 for the bit splitter.
    e.codeHub = &make<rt::THIHub>(1, 2);
    // Eight event channels, one for each bit, and no data channels.
    e.cableReceiver = &make<rt::THICableEvent>(8, 0);
    e.cableSender = &make<rt::THICableWork>(8, 0);
    e.changeMonitor = &make<rt::THIChangeMon>();
    e.zeroMemory = &make<rt::THIMemory>(rt::TData(0));
    e.maskKeeper = &rt::makeHost<MaskKeeper>(*this);
    e.displayEncoder = &rt::makeHost<DisplayEncoder>(*this);
    e.entryDecoder = &rt::makeHost<EntryDecoder>(*this);
    // These digits stand above the boxes. Captions take no focus, so creating them this late
    // leaves the Tab order alone.
    for (int bit = 0; bit < 8; ++bit)
        make<ui::THILabel>(surface, caption({bitLabelLeft(bit), 134, 10, 17}, std::to_string(bit), Alignment::Centre));
    for (Segment s : {A, F, G, C, H, D, E})
        e.segmentSwitches[s] = &rt::makeHost<SegmentSwitch>(*this, s);
}

void SegmentEditorPanel::linkOuterPoints(Elements& e)
{
    // Makes the mask keeper read the flag again; the flag itself comes through the data link
    // below, not with the event.
    link(outer().onEvent(0), e.maskKeeper->in(0));
    link(outer().onEvent(1), e.startConstant->doData);
    // For data, link takes the reading point first and the source second; for events it takes the
    // source first.
    link(e.maskKeeper->dataIn(0), outer().getData(0));
}

void SegmentEditorPanel::linkEntries(Elements& e)
{
    // Each entry has its own decoder input, but all leave by the same output. With mask 255,
    // typing 249 in Dec gives pattern 6, which is segments B and C.
    link(e.charField->onChange, e.charReader->doConvert);
    link(e.charReader->onResult, e.entryDecoder->in(0));
    link(e.decField->onChange, e.entryDecoder->in(1));
    link(e.hexField->onChange, e.hexReader->doConvert);
    link(e.hexReader->onResult, e.entryDecoder->in(2));
    link(e.binField->onChange, e.binReader->doConvert);
    link(e.binReader->onResult, e.entryDecoder->in(3));
    link(e.codeScrollBar->onPosition, e.entryDecoder->in(4));
    link(e.entryDecoder->out(0), e.valueHub->in(1));
    // The encoder reads this same mask output. XOR with the same mask undoes itself, so pattern 6
    // is shown as 249 again; two different sources would break that round trip.
    link(e.entryDecoder->dataIn(0), e.maskKeeper->dataOut(0));
}

// The only loop: value hub, change monitor, bit splitter, switches, bit
// boxes, bit packer, value hub. The change monitor cuts it as soon as the
// packed pattern repeats the value it passed last.
void SegmentEditorPanel::linkCore(Elements& e)
{
    // Bypasses the entry decoder, because 7 is already a pattern and not a shown code. The bit
    // packer's number below does so for the same reason.
    link(e.startConstant->onEventData, e.valueHub->in(0));
    link(e.bitPacker->onNumber, e.valueHub->in(2));
    link(e.valueHub->out(0), e.changeMonitor->doData);
    link(e.changeMonitor->onData, e.codeHub->in(0));
    // Output 0 fires before output 1, so the fields and the bar are refreshed before the pictures
    // and boxes.
    link(e.codeHub->out(0), e.displayEncoder->in(0));
    link(e.codeHub->out(1), e.bitSplitter->doBits);
    // A new mask changes the shown code but not the pattern, so the change monitor would stop it.
    // This link goes round the monitor to the resend input: with pattern 7, a mask going from 0 to
    // 255 changes the code from 7 to 248 while the segments stay as they are.
    link(e.maskKeeper->out(0), e.displayEncoder->in(1));
}

void SegmentEditorPanel::linkDisplays(Elements& e)
{
    // The encoder fires its outputs in order, so the refresh runs Char, Dec, Hex, Bin, scroll bar.
    // Only outputs 0, 2 and 3 need a writer to turn the number into text.
    link(e.displayEncoder->out(0), e.charWriter->doConvert);
    link(e.charWriter->onResult, e.charField->doText);
    link(e.displayEncoder->out(1), e.decField->doText);
    link(e.displayEncoder->out(2), e.hexWriter->doConvert);
    link(e.hexWriter->onResult, e.hexField->doText);
    link(e.displayEncoder->out(3), e.binWriter->doConvert);
    link(e.binWriter->onResult, e.binField->doText);
    link(e.displayEncoder->out(4), e.codeScrollBar->doPosition);
    link(e.displayEncoder->dataIn(0), e.maskKeeper->dataOut(0));
}

void SegmentEditorPanel::linkBitBoxes(Elements& e)
{
    // The eight boxes are merged into one trigger, so a change in one of them starts the packer.
    for (int bit = 0; bit < 8; ++bit)
        link(e.bitBoxes[bit]->onCheck, e.bitHub->in(bit));
    link(e.bitHub->out(0), e.bitPacker->doNumber);
    // The packer reads all eight boxes, not just the one that changed. Boxes 1 and 2 checked give
    // 2 + 4 = 6.
    for (int bit = 0; bit < 8; ++bit)
        link(e.bitPacker->bit(bit), e.bitBoxes[bit]->checked);
    // The cable carries channel k of the sender to event k of the receiver, so switch k must send
    // on channel k to set box k.
    rt::linkCable(*this, e.cableSender->wire, e.cableReceiver->wire);
    for (int bit = 0; bit < 8; ++bit)
        link(e.cableReceiver->onEvent(bit), e.bitBoxes[bit]->doCheck);
}

void SegmentEditorPanel::linkSegments(Elements& e)
{
    for (int bit = 0; bit < 8; ++bit) {
        rt::THIMultiElement& segmentSwitch = *e.segmentSwitches[bit];
        // Inputs 0 and 1 tell the switch which of the two pictures was clicked; input 2 brings the
        // segment's bit from the current pattern.
        link(e.unlitPictures[bit]->onClick, segmentSwitch.in(0));
        link(e.litPictures[bit]->onClick, segmentSwitch.in(1));
        link(e.bitSplitter->onBit(bit), segmentSwitch.in(2));
        link(segmentSwitch.out(0), e.unlitPictures[bit]->doVisible);
        link(segmentSwitch.out(1), e.litPictures[bit]->doVisible);
        // A click has no link of its own to the value hub. It can reach the pattern only from
        // here, through the cable, the bit box and the packer, so the box and the pattern change
        // together.
        link(segmentSwitch.out(2), e.cableSender->doWork(bit));
        link(segmentSwitch.dataIn(0), e.zeroMemory->value);
    }
}

void SegmentEditorPanel::installMacroElements(Elements& e)
{
    // Follows the order in which createElements made the hosts: B, the mask keeper, the encoder,
    // the decoder, then the other seven switches. Each host is installed with the type it was made
    // for, so a new macro element needs an entry in both places.
    e.segmentSwitches[B]->install<SegmentSwitch>();
    e.maskKeeper->install<MaskKeeper>();
    e.displayEncoder->install<DisplayEncoder>();
    e.entryDecoder->install<EntryDecoder>();
    for (Segment s : {A, F, G, C, H, D, E})
        e.segmentSwitches[s]->install<SegmentSwitch>();
}

} // namespace editor
