#pragma once

#include "runtime/MultiElement.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace preview {

// A container that keeps one of two constants, chosen by the index sent to
// its outer input 0 (0 the first, 1 the second, anything else ignored), and
// answers outer data output 0 with the constant kept, or nothing before the
// first choice. The incoming value is never kept, only the constants.
//
// The program has two instances, told apart by their constants:
//   Mask: the anode mask, integer 0 for common cathode, 255 for common anode;
//   Pad:  the pad code group, "$00," for common cathode, "$FF," for common anode.
class ModeValueSelector : public rt::Container {
public:
    enum Instance : std::size_t { Mask, Pad };

    static constexpr rt::OuterPoints outerPoints{.inputs = 1, .dataOutputs = 1};
    static constexpr std::array<std::string_view, 2> classNames{"TClassMultiElement_6DD0030",
                                                                "TClassMultiElement_6DD0240"};

    ModeValueSelector(rt::THIMultiElement& host, Instance instance);
};

} // namespace preview
