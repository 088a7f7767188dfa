#pragma once

#include "runtime/DoData.h"
#include "runtime/Hub.h"
#include "runtime/IndexToChanel.h"
#include "runtime/Memory.h"
#include "runtime/MultiElement.h"

namespace editor {

// Keeps the anode mask. Input 0 reads the anode flag from outer data input 0:
// 0 stores the mask 0, 1 stores 255, and the stored mask goes out on output 0
// (also when it did not change); any other flag changes and fires nothing.
// Outer data output 0 answers the stored mask, null before the first store.
class MaskKeeper : public rt::Container {
public:
    static constexpr rt::OuterPoints outerPoints{.inputs = 1, .outputs = 1, .dataInputs = 1, .dataOutputs = 1};

    explicit MaskKeeper(rt::THIMultiElement& host);

private:
    rt::THIDoData& highConstant_;
    rt::THIMemory& maskStore_;
    rt::THIDoData& lowConstant_;
    rt::THIHub& maskHub_;
    rt::THIIndexToChanel& channelSelector_;
    rt::THIDoData& flagReader_;
};

} // namespace editor
