/*
 * Builds the actions a session performs and writes them back as the C++ calls that build them, so
 * a printed run can be pasted into code and replayed. A builder sets the fields that matter to its
 * kind and leaves the others at their defaults. describe() goes the other way, switching on the
 * kind and taking enumerator names from tables indexed by value. Renaming a builder, changing its
 * parameters or reordering an enumeration therefore needs a matching change in the describing
 * half.
 */
#include "UserAction.h"

#include "SessionText.h"

#include <cstdio>

namespace random_input {

Action click(int x, int y)
{
    // No kind is set: this relies on a new Action being a Click.
    Action action;
    action.point = {x, y};
    return action;
}

Action doubleClick(int x, int y)
{
    Action action = click(x, y);
    action.kind = Action::Kind::DoubleClick;
    return action;
}

Action scrollClick(ui::fake::ScrollPart part)
{
    Action action;
    action.kind = Action::Kind::ScrollClick;
    // Session::perform uses this number as an index into its table of scroll steps. The thumb has
    // no step there, so clicking it leaves the model's code alone.
    action.value = static_cast<int>(part);
    return action;
}

Action keys(Target target, std::initializer_list<Stroke> strokes)
{
    Action action;
    action.kind = Action::Kind::Keys;
    // Target::Focused leaves the focus where it is; another target is given the focus before the
    // first stroke.
    action.target = target;
    action.strokes = strokes;
    return action;
}

Action type(Target target, std::u16string text)
{
    Action action;
    action.kind = Action::Kind::Type;
    action.target = target;
    action.text = std::move(text);
    return action;
}

Action paste(Target target, std::u16string text)
{
    // Both kinds carry a target and a text, so only the kind differs. The session types text one
    // code point at a time and updates the model after each, but pastes it whole with a single
    // Ctrl+V.
    Action action = type(target, std::move(text));
    action.kind = Action::Kind::Paste;
    return action;
}

Action slide(ui::ScrollAction scrollAction)
{
    Action action;
    action.kind = Action::Kind::Slide;
    action.value = static_cast<int>(scrollAction);
    return action;
}

Action drag(std::vector<int> positions)
{
    Action action;
    action.kind = Action::Kind::Drag;
    // Kept as given, even outside 0 to 255; the session clamps each position when it passes it to
    // the model.
    action.positions = std::move(positions);
    return action;
}

Action reconvertTick()
{
    Action action;
    action.kind = Action::Kind::ReconvertTick;
    return action;
}

Action startupTick()
{
    Action action;
    action.kind = Action::Kind::StartupTick;
    return action;
}

namespace {

// The names must stand in the order of the enumerators, and the index is not checked, so a new
// target needs its name here at the same place.
const char* targetName(Target target)
{
    // clang-format off
    static const char* const names[] = {
        "CharField", "DecField", "HexField", "BinField", "InputMemo", "CodeMemo", "ScrollBar", "AnodeBox",
        "StayOnTopBox", "Focused", "BitBox0", "BitBox1", "BitBox2", "BitBox3", "BitBox4", "BitBox5", "BitBox6", "BitBox7",
    };
    // clang-format on
    return names[static_cast<int>(target)];
}

const char* strokeName(Stroke stroke)
{
    // clang-format off
    static const char* const names[] = {
        "Backspace", "Delete", "Left", "Right", "Home",  "End", "ShiftLeft", "ShiftRight", "ShiftHome",
        "ShiftEnd",  "CtrlA",  "CtrlX", "CtrlC", "CtrlV", "Return", "Tab",  "ShiftTab",  "Up",
        "Down",      "PageUp", "PageDown", "Five", "F", "Minus", "Space", "A",
    };
    // clang-format on
    return names[static_cast<int>(stroke)];
}

const char* scrollActionName(int action)
{
    static const char* const names[] = {"LineUp", "LineDown", "PageUp", "PageDown", "Top", "Bottom", "Track", "End"};
    // The value is a plain int in the action, so it is range-checked before it is used as an
    // index; 8 or -1 would print as End.
    return action >= 0 && action < 8 ? names[action] : "End";
}

const char* scrollPartName(int part)
{
    static const char* const names[] = {"UpArrow", "DownArrow", "TroughBefore", "TroughAfter", "Thumb"};
    return part >= 0 && part < 5 ? names[part] : "Thumb";
}

// A C++ u"" literal. Octal escapes for control characters (they end after
// three digits, whatever follows), \u and \U for everything beyond ASCII.
std::string literal(const std::u16string& text)
{
    std::string out = "u\"";
    // Room for the longest escape, \U with eight digits, which takes 11 bytes with the closing
    // null.
    char escape[16];
    for (char32_t c : codePoints(text)) {
        if (c == U'"' || c == U'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            // A line feed followed by the digit 5 becomes \0125, which reads back as the same two
            // characters; a hexadecimal escape would have swallowed the 5.
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(c));
            out += escape;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x10000) {
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            out += escape;
        } else {
            std::snprintf(escape, sizeof escape, "\\U%08X", static_cast<unsigned>(c));
            out += escape;
        }
    }
    return out + '"';
}

std::string point(const Action& action)
{
    return std::to_string(action.point.x) + ", " + std::to_string(action.point.y);
}

} // namespace

std::string describe(const Action& action)
{
    switch (action.kind) {
    case Action::Kind::Click:
        return "click(" + point(action) + ")";
    case Action::Kind::DoubleClick:
        return "doubleClick(" + point(action) + ")";
    case Action::Kind::ScrollClick:
        return std::string("scrollClick(ui::fake::ScrollPart::") + scrollPartName(action.value) + ")";
    case Action::Kind::Keys: {
        std::string out = std::string("keys(Target::") + targetName(action.target) + ", {";
        // The separator goes before every stroke but the first, so an empty list prints as {}.
        for (std::size_t i = 0; i < action.strokes.size(); ++i)
            out += (i ? ", Stroke::" : "Stroke::") + std::string(strokeName(action.strokes[i]));
        return out + "})";
    }
    case Action::Kind::Type:
        return std::string("type(Target::") + targetName(action.target) + ", " + literal(action.text) + ")";
    case Action::Kind::Paste:
        return std::string("paste(Target::") + targetName(action.target) + ", " + literal(action.text) + ")";
    case Action::Kind::Slide:
        return std::string("slide(ui::ScrollAction::") + scrollActionName(action.value) + ")";
    case Action::Kind::Drag: {
        std::string out = "drag({";
        for (std::size_t i = 0; i < action.positions.size(); ++i)
            out += (i ? ", " : "") + std::to_string(action.positions[i]);
        return out + "})";
    }
    case Action::Kind::ReconvertTick:
        return "reconvertTick()";
    case Action::Kind::StartupTick:
        return "startupTick()";
    }
    // Reached only when the kind matches no case, so a kind added without one prints as a question
    // mark.
    return "?";
}

std::string describe(const std::vector<Action>& actions)
{
    // The result is a braced list that can stand as the argument of replay(). The comma after the
    // last action is allowed there, and no actions at all still give a valid empty list.
    std::string out = "{\n";
    for (const Action& action : actions)
        out += "    " + describe(action) + ",\n";
    return out + "}";
}

} // namespace random_input
