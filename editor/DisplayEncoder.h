#pragma once

#include "runtime/Hub.h"
#include "runtime/Math.h"
#include "runtime/Memory.h"
#include "runtime/MultiElement.h"

namespace editor {

// Turns the lit pattern into the shown code. Input 0 stores a new pattern;
// input 0 and input 1 (resend, value ignored) then send stored pattern XOR
// the mask of outer data input 0 on outputs 0 to 4 in order, both operands
// read when each output's gate runs. Nothing is clipped to eight bits; an
// empty store counts as 0.
class DisplayEncoder : public rt::Container {
public:
    static constexpr rt::OuterPoints outerPoints{.inputs = 2, .outputs = 5, .dataInputs = 1};

    explicit DisplayEncoder(rt::THIMultiElement& host);

private:
    rt::THIMath& gate0_;
    rt::THIMath& gate1_;
    rt::THIMemory& patternStore_;
    rt::THIMath& gate2_;
    rt::THIMath& gate3_;
    rt::THIMath& gate4_;
    rt::THIHub& fanOutHub_;
};

} // namespace editor
