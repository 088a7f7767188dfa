#pragma once

#include "runtime/MultiElement.h"
#include "ui/Control.h"

#include <array>
#include <string>
#include <string_view>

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
    static constexpr rt::OuterPoints outerPoints{.inputs = 2, .dataInputs = 1};
    static constexpr std::array<std::string_view, 1> classNames{"TClassChildPanel_6C622A0"};

    // The bitmap resource of segment s (0..7, A..H), unlit or lit; throws
    // std::out_of_range for another s.
    static std::string pictureName(int segment, bool lit);

    SegmentEditorPanel(rt::THIMultiElement& host, ui::Surface& parent);

private:
    struct Elements;
    void createElements(Elements& e, ui::Surface& surface);
    void linkOuterPoints(Elements& e);
    void linkEntries(Elements& e);
    void linkCore(Elements& e);
    void linkDisplays(Elements& e);
    void linkBitBoxes(Elements& e);
    void linkSegments(Elements& e);
    void installMacroElements(Elements& e);
};

} // namespace editor
