#pragma once

#include "runtime/MultiElement.h"

#include <array>
#include <string_view>

namespace editor {

// Turns the lit pattern into the shown code. Input 0 stores a new pattern;
// input 0 and input 1 (resend, value ignored) then send stored pattern XOR
// the mask of outer data input 0 on outputs 0 to 4 in order, both operands
// read when each output's gate runs. Nothing is clipped to eight bits; an
// empty store counts as 0.
class DisplayEncoder : public rt::Container {
public:
    static constexpr rt::OuterPoints outerPoints{.inputs = 2, .outputs = 5, .dataInputs = 1};
    static constexpr std::array<std::string_view, 1> classNames{"TClassMultiElement_6C62B90"};

    explicit DisplayEncoder(rt::THIMultiElement& host);
};

} // namespace editor
