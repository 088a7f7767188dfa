#pragma once

#include "runtime/MultiElement.h"
#include "ui/Control.h"

#include <array>
#include <string>
#include <string_view>

namespace ui {
class THIImgBtn;
class THIPanel;
} // namespace ui

namespace preview {

// A digit cell: one small read-only 7-segment digit with its decimal point,
// a black panel with eight segment pictures, all hidden until the first code.
// Outer input 0 takes a segment code (as an integer) and sets every segment
// picture, A to H, each at once: segment k lit when bit k is set, dark when
// not; bits above bit 7 are ignored. No outer outputs, no data; the cell
// ignores the mouse and the keyboard.
class DigitCell : public rt::Container {
public:
    static constexpr int cells = 16;
    static constexpr int segments = 8;
    static constexpr rt::OuterPoints outerPoints{.inputs = 1};

    // Cells 1 to 16, left to right: cell c is instance c - 1.
    static constexpr std::array<std::string_view, cells> classNames{
        "TClassChildPanel_6C637F0", "TClassChildPanel_6C63950", "TClassChildPanel_6C63AB0", "TClassChildPanel_6C63C10",
        "TClassChildPanel_6C63D70", "TClassChildPanel_6C63ED0", "TClassChildPanel_6C64030", "TClassChildPanel_6C64190",
        "TClassChildPanel_6C642F0", "TClassChildPanel_6C64450", "TClassChildPanel_6C645B0", "TClassChildPanel_6C64710",
        "TClassChildPanel_6DD0660", "TClassChildPanel_6DD07C0", "TClassChildPanel_6DD0920", "TClassChildPanel_6DD0A80",
    };

    // Where cell c (1..16) stands on the main window: the cells touch and
    // make one strip.
    static ui::Rect place(int cell);
    // The resource of segment s (0..7, A..H) of cell c: every cell loads its own.
    static std::string pictureName(int cell, int segment);

    // Builds cell c (1..16) on parent; throws std::out_of_range for another c.
    DigitCell(rt::THIMultiElement& host, ui::Surface& parent, int cell);

    ui::THIPanel& panel() const { return panel_; }
    ui::THIImgBtn& picture(int segment) const { return *pictures_.at(segment); }

private:
    ui::THIPanel& panel_;
    std::array<ui::THIImgBtn*, segments> pictures_{};
};

} // namespace preview
