#pragma once

#include "runtime/MultiElement.h"

#include <string>

namespace preview {

// A container that keeps one of two constants, chosen by the index sent to
// its outer input 0 (0 the first, 1 the second, anything else ignored), and
// answers outer data output 0 with the constant kept, or nothing before the
// first choice. The incoming value is never kept, only the constants.
class ModeValueSelector : public rt::Container {
public:
    static constexpr rt::OuterPoints outerPoints{.inputs = 1, .outputs = 0, .dataInputs = 0, .dataOutputs = 1};

    ModeValueSelector(rt::THIMultiElement& host, rt::TData forIndex0, rt::TData forIndex1);
};

// What tells the selector instances apart: the class name of the instance
// and its two constants.
struct ModeValueSelectorInstance {
    std::string className;
    rt::TData forIndex0;
    rt::TData forIndex1;
};

// The anode mask: integer 0 for common cathode, 255 for common anode.
ModeValueSelectorInstance maskSelectorInstance();
// The pad code group: "$00," for common cathode, "$FF," for common anode.
ModeValueSelectorInstance padSelectorInstance();

// Makes the host in parent; installing its inner scheme is left to the
// caller, which decides when containers are built.
rt::THIMultiElement& makeModeValueSelectorHost(rt::Scheme& parent, const ModeValueSelectorInstance& instance);
// Builds the inner scheme of a host made by makeModeValueSelectorHost.
ModeValueSelector& installModeValueSelector(rt::THIMultiElement& host, const ModeValueSelectorInstance& instance);

} // namespace preview
