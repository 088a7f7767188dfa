// Checking: after every action, every view of the window against the model.
#include "RandomSession.h"
#include "SessionText.h"
#include "ShownStrip.h"

#include "ui/Text.h"

namespace random_input {

// Gathers every mismatch rather than stopping at the first, so the order of the calls decides
// which one leads the list: the editor's views, then the window's and the memos'. A mismatch's
// kind is fixed text, with held texts and positions kept to the details, because shrink() accepts
// a shortened run only if its failure has the same kind.
void Session::check(std::vector<Mismatch>& found) const
{
    checkEditor(found);
    checkTexts(found);
}

void Session::checkEditor(std::vector<Mismatch>& found) const
{
    const EditorModel& editor = model_.editor;
    const int pattern = editor.pattern();
    const int code = editor.shownCode();
    const std::string should = " (pattern " + std::to_string(pattern) + ", mask " + std::to_string(editor.mask()) + ")";
    // Bit 0 is segment A and bit 7 is H. The lit picture must show when the bit is set and the
    // unlit one when it is clear, never both or neither. Pattern 5 has bits 0 and 2 set, so A and
    // C must show lit and the other six unlit.
    for (int bit = 0; bit < 8; ++bit) {
        const bool lit = (pattern >> bit) & 1;
        if (panel_.lit[bit]->visible != lit || panel_.unlit[bit]->visible == lit) {
            const std::string segment(1, static_cast<char>('A' + bit));
            const std::string litState = !panel_.lit[bit]->visible ? ": lit hidden" : ": lit shown";
            const std::string unlitState = !panel_.unlit[bit]->visible ? ", unlit hidden" : ", unlit shown";
            found.push_back({"segment pictures", "segment " + segment + litState + unlitState + should});
        }
    }
    if (panel_.boxPattern() != pattern)
        found.push_back({"bit boxes", "boxes hold " + std::to_string(panel_.boxPattern()) + should});
    // The order must follow the model's field numbers, as f also picks the typing limit, the name
    // in the report and the expected text.
    const ui::fake::FakeEdit* const fields[EditorModel::fields] = {panel_.charField, panel_.decField, panel_.hexField,
                                                                   panel_.binField};
    for (int f = 0; f < EditorModel::fields; ++f) {
        const std::u16string& text = fields[f]->content();
        // Counted in UTF-16 units, so a character beyond U+FFFF uses up two.
        const auto limit = static_cast<std::size_t>(EditorModel::typingLimit[f]);
        if (text.size() > limit)
            found.push_back({"typing limit",
                             std::string(fieldNames[f]) + " field holds " + shown(text) + ", over "
                                 + std::to_string(limit) + " units"});
        if (!sound(text))
            found.push_back({"field text", std::string(fieldNames[f]) + " field holds broken text " + shown(text)});
        if (text != editor.expectedText(f))
            found.push_back({std::string(fieldNames[f]) + " field",
                             "holds " + shown(text) + ", should hold " + shown(editor.expectedText(f)) + should});
    }
    if (panel_.scrollBar->position() != code)
        found.push_back(
            {"scroll bar",
             "at " + std::to_string(panel_.scrollBar->position()) + ", should be at " + std::to_string(code) + should});
}

void Session::checkTexts(std::vector<Mismatch>& found) const
{
    const ui::Size size = window().outerSize();
    if (size.width != windowSize_.width || size.height != windowSize_.height)
        found.push_back({"window size", "the window changed its size"});
    if (ui::fake::fakeOf(scheme_.commonAnodeBox).checked() != model_.anodeBoxChecked)
        found.push_back({"common-anode box", model_.anodeBoxChecked ? "should be checked" : "should be clear"});
    // The box and the window's own state are compared separately with the model, since a ticked
    // box does not prove that the window obeyed.
    const bool topmost = window().stayOnTop();
    if (ui::fake::fakeOf(scheme_.stayOnTopBox).checked() != model_.stayOnTop || topmost != model_.stayOnTop)
        found.push_back({"stay-on-top", std::string(model_.stayOnTop ? "should be" : "should not be") + " on top"});
    if (reconvertRunning() != model_.reconvertPending)
        found.push_back({"reconvert timer", model_.reconvertPending ? "should run" : "should be stopped"});
    // Equality is the fault here: before its tick the timer runs and startupTicked is false,
    // afterwards the timer is stopped and the flag is true.
    if (startupRunning() == model_.startupTicked)
        found.push_back({"startup timer", model_.startupTicked ? "should be stopped" : "should run"});

    const std::u16string& inputPlain = inputEdit().content();
    const std::u16string& codePlain = codeEdit().content();
    for (const std::u16string* text : {&inputPlain, &codePlain})
        if (!sound(*text) || !withinCp1251(*text))
            found.push_back({"memo code page", "a memo holds " + shown(*text)});
    const std::string inputRead = memoRead(windowsText(inputPlain));
    const std::string codeRead = memoRead(windowsText(codePlain));
    // The code memo is predictable only while it holds a conversion's output. Before the first
    // conversion there is nothing to compare, and once strokeDone() has seen a user's edit in it
    // the text is the user's own.
    if (model_.converted && !model_.handEdited) {
        const std::string expected = expectedCodeMemoRead(inputRead, model_.conversionPolarity);
        if (codeRead != expected)
            found.push_back({"code memo",
                             "reads " + shown(codeRead) + ", should read " + shown(expected) + " for the input "
                                 + shown(inputRead)});
    }

    const std::array<int, 16> cells = stripShows(scheme_);
    // Worked out from what the code memo really holds, not from what it should hold, so a wrong
    // memo is not reported again as wrong cells, and the strip is checked after hand edits too.
    // Until the model has split, all sixteen cells must be 0, with every segment picture hidden.
    const std::array<int, 16> expected =
        model_.split ? expectedCells(codeRead, model_.splitPad, model_.splitMask) : std::array<int, 16>{};
    if (cells != expected)
        found.push_back(
            {"digit cells", "show " + shown(cells) + ", should show " + shown(expected) + " for " + shown(codeRead)});
}

} // namespace random_input
