#pragma once

#include "runtime/MultiElement.h"

#include <array>
#include <string_view>

namespace editor {

// Keeps the anode mask. Input 0 reads the anode flag from outer data input 0:
// 0 stores the mask 0, 1 stores 255, and the stored mask goes out on output 0
// (also when it did not change); any other flag changes and fires nothing.
// Outer data output 0 answers the stored mask, null before the first store.
class MaskKeeper : public rt::Container {
public:
    static constexpr rt::OuterPoints outerPoints{.inputs = 1, .outputs = 1, .dataInputs = 1, .dataOutputs = 1};
    static constexpr std::array<std::string_view, 1> classNames{"TClassMultiElement_6C62980"};

    explicit MaskKeeper(rt::THIMultiElement& host);
};

} // namespace editor
