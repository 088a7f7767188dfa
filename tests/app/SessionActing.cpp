// Acting: a session performs an action through the headless toolkit, and
// follows what the controls report on the way into its model of the window.
#include "RandomSession.h"
#include "SessionText.h"

#include "runtime/Utf8.h"
#include "ui/Text.h"
#include "ui/TypingLimit.h"

#include <algorithm>

namespace random_input {

namespace {

using ui::fake::Key;

// What a key does to a text control: one of its own keys, a selection
// stretched from the caret, or a character typed.
struct TextStroke {
    Stroke stroke;
    std::optional<Key> key;
    int selectTo; // with no key: -1 to the start, +1 to the end, 0 one back, 2 one on
    const char* typed;
};

// clang-format off
constexpr TextStroke textStrokes[] = {
    {Stroke::Backspace, Key::Backspace, 0, nullptr}, {Stroke::Delete, Key::Delete, 0, nullptr},
    {Stroke::Left, Key::Left, 0, nullptr},           {Stroke::Right, Key::Right, 0, nullptr},
    {Stroke::Home, Key::Home, 0, nullptr},           {Stroke::End, Key::End, 0, nullptr},
    {Stroke::CtrlA, Key::CtrlA, 0, nullptr},         {Stroke::CtrlX, Key::CtrlX, 0, nullptr},
    {Stroke::CtrlC, Key::CtrlC, 0, nullptr},         {Stroke::CtrlV, Key::CtrlV, 0, nullptr},
    {Stroke::Tab, Key::Tab, 0, nullptr},             {Stroke::ShiftTab, Key::ShiftTab, 0, nullptr},
    {Stroke::ShiftLeft, std::nullopt, 0, nullptr},   {Stroke::ShiftRight, std::nullopt, 2, nullptr},
    {Stroke::ShiftHome, std::nullopt, -1, nullptr},  {Stroke::ShiftEnd, std::nullopt, 1, nullptr},
    {Stroke::Return, std::nullopt, 0, "\n"},         {Stroke::Five, std::nullopt, 0, "5"},
    {Stroke::F, std::nullopt, 0, "F"},               {Stroke::Minus, std::nullopt, 0, "-"},
    {Stroke::Space, std::nullopt, 0, " "},           {Stroke::A, std::nullopt, 0, "a"},
};
// clang-format on

void pressOnText(ui::fake::FakeTextControl& text, Stroke stroke)
{
    const auto row = std::find_if(std::begin(textStrokes), std::end(textStrokes),
                                  [stroke](const TextStroke& r) { return r.stroke == stroke; });
    if (row == std::end(textStrokes))
        return; // Up, Down and the page keys move nothing the fake keeps
    if (row->key)
        return text.press(*row->key);
    if (row->typed)
        return text.type(row->typed);
    const int at = text.at();
    const int size = static_cast<int>(text.content().size());
    const int to = row->selectTo == -1 ? 0 : row->selectTo == 1 ? size : row->selectTo == 0 ? at - 1 : at + 1;
    // Stretches what is selected from its far end, as a shifted key does.
    const int anchor = text.selectionStart() == at ? text.selectionEnd() : text.selectionStart();
    text.select(anchor, std::clamp(to, 0, size));
}

// The keys a focused scroll bar takes, and what each does.
std::optional<ui::ScrollAction> scrollActionOf(Stroke stroke)
{
    switch (stroke) {
    case Stroke::Up:
    case Stroke::Left:
        return ui::ScrollAction::LineUp;
    case Stroke::Down:
    case Stroke::Right:
        return ui::ScrollAction::LineDown;
    case Stroke::PageUp:
        return ui::ScrollAction::PageUp;
    case Stroke::PageDown:
        return ui::ScrollAction::PageDown;
    case Stroke::Home:
        return ui::ScrollAction::Top;
    case Stroke::End:
        return ui::ScrollAction::Bottom;
    default:
        return std::nullopt;
    }
}

} // namespace

void Session::watch()
{
    ui::fake::FakeEdit* const fields[EditorModel::fields] = {panel_.charField, panel_.decField, panel_.hexField,
                                                             panel_.binField};
    for (int f = 0; f < EditorModel::fields; ++f)
        fields[f]->onUserEdit = [this, f, field = fields[f]] { fieldEdited(f, *field); };
    inputEdit().onUserEdit = [this] { inputEdited_ = true; };
    codeEdit().onUserEdit = [this] { codeEdited_ = true; };
}

// The text a user's edit left in a field, before the program answers it.
// The fake field holds nothing back: the edit passes the field's typing
// limit here, as a native field's own limit would have held it, and one the
// limit refuses never reaches the program.
void Session::fieldEdited(int field, const ui::fake::FakeEdit& edit)
{
    const std::optional<ui::TypedText> typed = ui::limitTyping(
        fieldsBefore_[static_cast<std::size_t>(field)], edit.content(), edit.at(), EditorModel::typingLimit[field]);
    if (!typed)
        return;
    model_.editor.userEdited(field, typed->text, typed->caret);
    ++coverage_.fieldEdits;
    coverage_.keptTexts += model_.editor.keepsUserText(field);
    if (field == EditorModel::Dec) {
        const DecEntry::Kind kind = readDecEntry(ui::cp1251FromUtf16(typed->text)).kind;
        coverage_.decUnfinished += kind == DecEntry::Kind::Unfinished;
        coverage_.decRejected += kind == DecEntry::Kind::Rejected;
    }
}

// A scroll action of the user, before the program answers it; the model
// still holds the code the bar stood at.
void Session::scroll(ui::ScrollAction action, int trackPosition)
{
    const int code = model_.editor.shownCode();
    int position = code;
    switch (action) {
    case ui::ScrollAction::LineUp:
        position = code - 1;
        break;
    case ui::ScrollAction::LineDown:
        position = code + 1;
        break;
    case ui::ScrollAction::PageUp:
        position = code - 32;
        break;
    case ui::ScrollAction::PageDown:
        position = code + 32;
        break;
    case ui::ScrollAction::Top:
        position = 0;
        break;
    case ui::ScrollAction::Bottom:
        position = 255;
        break;
    case ui::ScrollAction::Track:
        position = trackPosition;
        break;
    case ui::ScrollAction::End:
        return;
    }
    model_.editor.scrolled(std::clamp(position, 0, 255));
    ++coverage_.scrollActions;
}

void Session::press(ui::fake::FakeControl* to, Stroke stroke)
{
    if (!to) {
        // The window itself has the focus: only Tab does anything there.
        if (stroke == Stroke::Tab || stroke == Stroke::ShiftTab)
            toolkit_.tab(stroke == Stroke::ShiftTab);
        return;
    }
    if (auto* text = dynamic_cast<ui::fake::FakeTextControl*>(to))
        return pressOnText(*text, stroke);
    if (stroke == Stroke::Tab || stroke == Stroke::ShiftTab)
        return toolkit_.tab(stroke == Stroke::ShiftTab);
    if (auto* box = dynamic_cast<ui::fake::FakeCheckBox*>(to)) {
        // The space bar clicks a check box.
        if (stroke == Stroke::Space) {
            box->click();
            toggled(box);
        }
        return;
    }
    if (auto* bar = dynamic_cast<ui::fake::FakeScrollBar*>(to))
        if (const auto action = scrollActionOf(stroke)) {
            scroll(*action);
            bar->key(*action);
        }
}

void Session::perform(const Action& action)
{
    ui::fake::FakeControl* target = control(action.target);
    ui::fake::FakeScrollBar& bar = *panel_.scrollBar;
    switch (action.kind) {
    case Action::Kind::Click:
        window().click(action.point);
        break;
    case Action::Kind::DoubleClick:
        window().click(action.point);
        window().click(action.point);
        break;
    case Action::Kind::ScrollClick: {
        static constexpr std::optional<ui::ScrollAction> steps[] = {
            ui::ScrollAction::LineUp, ui::ScrollAction::LineDown, ui::ScrollAction::PageUp, ui::ScrollAction::PageDown,
            std::nullopt};
        const auto part = static_cast<ui::fake::ScrollPart>(action.value);
        if (const auto step = steps[action.value])
            scroll(*step);
        bar.click(part);
        break;
    }
    case Action::Kind::Keys:
        if (action.target != Target::Focused)
            toolkit_.setFocus(target);
        for (const Stroke stroke : action.strokes) {
            // A key goes where the focus is when it comes: Tab moves it.
            ui::fake::FakeControl* to = control(action.target);
            typedInto_.insert(to);
            press(to, stroke);
            strokeDone();
        }
        break;
    case Action::Kind::Type: {
        auto& text = dynamic_cast<ui::fake::FakeTextControl&>(*target);
        toolkit_.setFocus(target);
        typedInto_.insert(target);
        for (const char32_t c : codePoints(action.text)) {
            text.type(rt::encodeUtf8(std::u32string(1, c)));
            strokeDone();
        }
        break;
    }
    case Action::Kind::Paste:
        toolkit_.clipboard = action.text;
        toolkit_.setFocus(target);
        typedInto_.insert(target);
        dynamic_cast<ui::fake::FakeTextControl&>(*target).press(Key::CtrlV);
        strokeDone();
        break;
    case Action::Kind::Slide: {
        const auto scrollAction = static_cast<ui::ScrollAction>(action.value);
        scroll(scrollAction);
        bar.key(scrollAction);
        break;
    }
    case Action::Kind::Drag:
        for (int position : action.positions)
            scroll(ui::ScrollAction::Track, position);
        bar.drag(action.positions);
        break;
    case Action::Kind::ReconvertTick:
        clocks_.at(0).tick();
        break;
    case Action::Kind::StartupTick:
        clocks_.at(1).tick();
        break;
    }
    toolkit_.processEvents();
    strokeDone();
}

void Session::strokeDone()
{
    // The program answers a change before the session looks: an edit of the
    // input memo has been converted by now; the code memo changes inside a
    // conversion, or by the user's own keys.
    if (std::exchange(inputEdited_, false)) {
        inputChanged_ = true;
        model_.conversionRan();
    }
    const int codeSets = codeEdit().programSets();
    const bool codeEdited = std::exchange(codeEdited_, false);
    if (codeEdited || codeSets != std::exchange(codeSets_, codeSets)) {
        codeChanged_ = true;
        if (codeEdited)
            model_.handEdited = true;
        model_.codeMemoChanged();
    }

    const ui::fake::FakeEdit* const fields[EditorModel::fields] = {panel_.charField, panel_.decField, panel_.hexField,
                                                                   panel_.binField};
    for (std::size_t f = 0; f < fieldsBefore_.size(); ++f)
        fieldsBefore_[f] = fields[f]->content();
    const std::optional<std::pair<int, int>> edited = model_.editor.takeEditedCaret();
    if (!edited)
        return;
    const ui::fake::FakeEdit& field = *fields[edited->first];
    if (field.at() != edited->second)
        seen_.push_back({"field caret",
                         std::string(fieldNames[edited->first]) + " field's caret at " + std::to_string(field.at())
                             + ", should be at " + std::to_string(edited->second) + " in " + shown(field.content())});
}

} // namespace random_input
