#pragma once

#include <QAbstractSlider>
#include <QPoint>
#include <QString>
#include <Qt>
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

constexpr bool isField(Target target) { return target <= Target::BinField; }
constexpr bool isMemo(Target target) { return target == Target::InputMemo || target == Target::CodeMemo; }
constexpr bool isBitBox(Target target) { return target >= Target::BitBox0; }
constexpr int bitOf(Target target) { return static_cast<int>(target) - static_cast<int>(Target::BitBox0); }
constexpr Target bitBox(int bit) { return static_cast<Target>(static_cast<int>(Target::BitBox0) + bit); }

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers{};
};

// One thing a user (or the message loop) does, kept as data so that a run can
// be replayed on a fresh window and shrunk.
struct Action {
    enum class Kind { Click, DoubleClick, ThumbDrag, Keys, Type, Paste, Slide, Drag, ReconvertTick, StartupTick };
    Kind kind = Kind::Click;
    QPoint point;                      // Click, DoubleClick, ThumbDrag (the press): in the main window
    Target target = Target::CharField; // Keys, Type, Paste
    std::vector<Stroke> strokes;       // Keys: pressed and released one after another
    QString text;                      // Type: typed key by key; Paste: put on the clipboard, then Ctrl+V
    int value = 0; // Slide: a QAbstractSlider::SliderAction; Drag: the thumb's new position; ThumbDrag: how far
                   // down the mouse moves (up when negative)
};

// The calls describe() prints, so that a shrunk run pastes into a regression
// test as it stands.
Action click(int x, int y);
Action doubleClick(int x, int y);
// The left button pressed there, moved down by dy in two steps, let go.
Action thumbDrag(int x, int y, int dy);
Action keys(Target target, std::initializer_list<Stroke> strokes);
Action typeText(Target target, QString text);
Action pasteText(Target target, QString text);
template <std::size_t N>
Action type(Target target, const char16_t (&text)[N])
{
    return typeText(target, QString::fromUtf16(text, N - 1));
}
template <std::size_t N>
Action paste(Target target, const char16_t (&text)[N])
{
    return pasteText(target, QString::fromUtf16(text, N - 1));
}
Action slide(QAbstractSlider::SliderAction action);
Action drag(int position);
Action reconvertTick();
Action startupTick();

std::string describe(const Action& action);
// One action a line, as a braced list.
std::string describe(const std::vector<Action>& actions);

} // namespace random_input
