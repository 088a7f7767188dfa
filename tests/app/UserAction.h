#pragma once

#include "ui/ScrollBar.h"
#include "ui/Control.h"
#include "ui/fake/FakeControls.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace random_input {

// Where keys, typed text and pastes are aimed. The four fields come first, in
// the order of the segment editor's Char, Dec, Hex and Bin fields.
enum class Target {
    CharField,
    DecField,
    HexField,
    BinField,
    InputMemo,
    CodeMemo,
    ScrollBar,
    AnodeBox,
    StayOnTopBox,
    Focused, // keys only: whatever has the keyboard focus when each key comes
    BitBox0,
    BitBox1,
    BitBox2,
    BitBox3,
    BitBox4,
    BitBox5,
    BitBox6,
    BitBox7,
};

constexpr bool isField(Target target)
{
    return target <= Target::BinField;
}
constexpr bool isMemo(Target target)
{
    return target == Target::InputMemo || target == Target::CodeMemo;
}
constexpr bool isBitBox(Target target)
{
    return target >= Target::BitBox0;
}
constexpr int bitOf(Target target)
{
    return static_cast<int>(target) - static_cast<int>(Target::BitBox0);
}
constexpr Target bitBox(int bit)
{
    return static_cast<Target>(static_cast<int>(Target::BitBox0) + bit);
}

// The keys a user presses. The shifted arrows, Home and End extend the
// selection from the caret; Five, F, Minus, Space and A are characters.
enum class Stroke {
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    ShiftLeft,
    ShiftRight,
    ShiftHome,
    ShiftEnd,
    CtrlA,
    CtrlX,
    CtrlC,
    CtrlV,
    Return,
    Tab,
    ShiftTab,
    Up,
    Down,
    PageUp,
    PageDown,
    Five,
    F,
    Minus,
    Space,
    A,
};

// One thing a user (or the event loop) does, kept as data so that a run can
// be replayed on a fresh window and shrunk.
struct Action {
    enum class Kind { Click, DoubleClick, ScrollClick, Keys, Type, Paste, Slide, Drag, ReconvertTick, StartupTick };
    Kind kind = Kind::Click;
    ui::Point point{};                 // Click, DoubleClick: in the window's client area
    Target target = Target::CharField; // Keys, Type, Paste
    std::vector<Stroke> strokes;       // Keys: one after another
    std::u16string text;               // Type: typed key by key; Paste: put on the clipboard, then Ctrl+V
    int value = 0;                     // ScrollClick: a ui::fake::ScrollPart; Slide: a ui::ScrollAction
    std::vector<int> positions;        // Drag: where the thumb goes, in order, before it is let go
};

// The calls describe() prints, so that a shrunk run pastes into a regression
// test as it stands.
Action click(int x, int y);
Action doubleClick(int x, int y);
// The mouse pressed on a part of the scroll bar and let go.
Action scrollClick(ui::fake::ScrollPart part);
Action keys(Target target, std::initializer_list<Stroke> strokes);
Action type(Target target, std::u16string text);
Action paste(Target target, std::u16string text);
// A scroll action that comes without the mouse, as from the keyboard.
Action slide(ui::ScrollAction action);
Action drag(std::vector<int> positions);
Action reconvertTick();
Action startupTick();

std::string describe(const Action& action);
// One action a line, as a braced list.
std::string describe(const std::vector<Action>& actions);

} // namespace random_input
