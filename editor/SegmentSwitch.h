#pragma once

#include "runtime/DoData.h"
#include "runtime/Hub.h"
#include "runtime/Math.h"
#include "runtime/MultiElement.h"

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

    explicit SegmentSwitch(rt::THIMultiElement& host);

private:
    rt::THIDoData& switchOffConstant_;
    rt::THIHub& stateHub_;
    rt::THIDoData& switchOnConstant_;
    rt::THIMath& inverter_;
    rt::THIMath& entryGate_;
    rt::THIMath& exitGate_;
};

} // namespace editor
