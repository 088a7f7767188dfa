#include "UserAction.h"

#include <QMetaEnum>
#include <cstdio>

namespace random_input {

Action click(int x, int y)
{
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

Action thumbDrag(int x, int y, int dy)
{
    Action action = click(x, y);
    action.kind = Action::Kind::ThumbDrag;
    action.value = dy;
    return action;
}

Action keys(Target target, std::initializer_list<Stroke> strokes)
{
    Action action;
    action.kind = Action::Kind::Keys;
    action.target = target;
    action.strokes = strokes;
    return action;
}

Action typeText(Target target, QString text)
{
    Action action;
    action.kind = Action::Kind::Type;
    action.target = target;
    action.text = std::move(text);
    return action;
}

Action pasteText(Target target, QString text)
{
    Action action = typeText(target, std::move(text));
    action.kind = Action::Kind::Paste;
    return action;
}

Action slide(QAbstractSlider::SliderAction sliderAction)
{
    Action action;
    action.kind = Action::Kind::Slide;
    action.value = sliderAction;
    return action;
}

Action drag(int position)
{
    Action action;
    action.kind = Action::Kind::Drag;
    action.value = position;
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

const char* targetName(Target target)
{
    static const char* const names[] = {
        "CharField", "DecField", "HexField", "BinField", "InputMemo", "CodeMemo", "ScrollBar", "AnodeBox",
        "StayOnTopBox", "Focused", "BitBox0", "BitBox1", "BitBox2", "BitBox3", "BitBox4", "BitBox5", "BitBox6", "BitBox7",
    };
    return names[static_cast<int>(target)];
}

// A C++ u"" literal. Octal escapes for control characters (they end after
// three digits, whatever follows), \u and \U for everything beyond ASCII.
std::string literal(const QString& text)
{
    std::string out = "u\"";
    char escape[16];
    for (char32_t c : text.toUcs4()) {
        if (c == U'"' || c == U'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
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

std::string stroke(const Stroke& s)
{
    std::string out = "{Qt::";
    out += QMetaEnum::fromType<Qt::Key>().valueToKey(s.key);
    if (s.modifiers != Qt::NoModifier) {
        const QMetaEnum modifier = QMetaEnum::fromType<Qt::KeyboardModifier>();
        std::string names;
        for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
            if (s.modifiers.testFlag(m))
                names += (names.empty() ? "Qt::" : " | Qt::") + std::string(modifier.valueToKey(m));
        out += ", " + names;
    }
    return out + '}';
}

const char* sliderActionName(int action)
{
    static const char* const names[] = {
        "SliderNoAction",      "SliderSingleStepAdd", "SliderSingleStepSub", "SliderPageStepAdd",
        "SliderPageStepSub",   "SliderToMinimum",     "SliderToMaximum",     "SliderMove",
    };
    return action >= 0 && action < 8 ? names[action] : "SliderNoAction";
}

} // namespace

std::string describe(const Action& action)
{
    switch (action.kind) {
    case Action::Kind::Click:
        return "click(" + std::to_string(action.point.x()) + ", " + std::to_string(action.point.y()) + ")";
    case Action::Kind::DoubleClick:
        return "doubleClick(" + std::to_string(action.point.x()) + ", " + std::to_string(action.point.y()) + ")";
    case Action::Kind::ThumbDrag:
        return "thumbDrag(" + std::to_string(action.point.x()) + ", " + std::to_string(action.point.y()) + ", "
               + std::to_string(action.value) + ")";
    case Action::Kind::Keys: {
        std::string out = std::string("keys(Target::") + targetName(action.target) + ", {";
        for (std::size_t i = 0; i < action.strokes.size(); ++i)
            out += (i ? ", " : "") + stroke(action.strokes[i]);
        return out + "})";
    }
    case Action::Kind::Type:
        return std::string("type(Target::") + targetName(action.target) + ", " + literal(action.text) + ")";
    case Action::Kind::Paste:
        return std::string("paste(Target::") + targetName(action.target) + ", " + literal(action.text) + ")";
    case Action::Kind::Slide:
        return std::string("slide(QAbstractSlider::") + sliderActionName(action.value) + ")";
    case Action::Kind::Drag:
        return "drag(" + std::to_string(action.value) + ")";
    case Action::Kind::ReconvertTick:
        return "reconvertTick()";
    case Action::Kind::StartupTick:
        return "startupTick()";
    }
    return "?";
}

std::string describe(const std::vector<Action>& actions)
{
    std::string out = "{\n";
    for (const Action& action : actions)
        out += "    " + describe(action) + ",\n";
    return out + "}";
}

} // namespace random_input
