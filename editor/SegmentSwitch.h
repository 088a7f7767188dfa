#pragma once

#include "runtime/MultiElement.h"

#include <array>
#include <string_view>

namespace editor {

// One segment of the large digit: turns a click on its unlit picture (input 0),
// on its lit picture (input 1) or a code bit (input 2) into the segment state
// s, and answers every trigger with s XOR 1 (unlit picture shown), s (lit
// picture shown) and s XOR polarity (the code bit), in that order, each
// output's chain finishing before the next. The polarity is read from outer
// data input 0 at every use; unlinked it is 1. Holds no state; re-entrant.
class SegmentSwitch : public rt::Container {
public:
    static constexpr rt::OuterPoints outerPoints{.inputs = 3, .outputs = 3, .dataInputs = 1};
    // One switch for each segment, A to H (bit 0 to bit 7).
    static constexpr std::array<std::string_view, 8> classNames{
        "TClassMultiElement_6C62E50", "TClassMultiElement_6C62610", "TClassMultiElement_6C63270",
        "TClassMultiElement_6C63530", "TClassMultiElement_6C63690", "TClassMultiElement_6C62FB0",
        "TClassMultiElement_6C63110", "TClassMultiElement_6C633D0",
    };

    explicit SegmentSwitch(rt::THIMultiElement& host);
};

} // namespace editor
