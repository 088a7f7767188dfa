#pragma once

#include "runtime/MultiElement.h"

#include <array>
#include <string_view>

namespace editor {

// The way back from a shown code to the lit pattern: an entry on any of
// inputs 0 to 4 goes out on output 0 XOR the mask of outer data input 0, read
// at that moment. No state, no range check.
class EntryDecoder : public rt::Container {
public:
    static constexpr rt::OuterPoints outerPoints{.inputs = 5, .outputs = 1, .dataInputs = 1};
    static constexpr std::array<std::string_view, 1> classNames{"TClassMultiElement_6C62CF0"};

    explicit EntryDecoder(rt::THIMultiElement& host);
};

} // namespace editor
