#pragma once

#include "runtime/Hub.h"
#include "runtime/Math.h"
#include "runtime/MultiElement.h"

#include <array>
#include <functional>

namespace editor {

// The way back from a shown code to the lit pattern: an entry on any of
// inputs 0 to 4 goes out on output 0 XOR the mask of outer data input 0, read
// at that moment. No state, no range check.
class EntryDecoder : public rt::Container {
public:
    static constexpr rt::OuterPoints outerPoints{.inputs = 5, .outputs = 1, .dataInputs = 1};

    explicit EntryDecoder(rt::THIMultiElement& host);

private:
    std::array<std::reference_wrapper<rt::THIMath>, 5> gates_;
    rt::THIHub& mergeHub_;
};

} // namespace editor
