#pragma once

#include "runtime/Memory.h"
#include "runtime/MultiElement.h"
#include "support/Capture.h"

#include <string>

namespace editor_tests {

// A parent scheme holding one macro element: every outer output goes to the
// capture under its number, outer data input 0 reads `source` when linked.
template <class Macro>
struct MacroHost {
    rt::Runtime runtime;
    rt::Scheme parent{runtime};
    rt::THIMemory& source = parent.make<rt::THIMemory>();
    rt::THIMultiElement& host = parent.make<rt::THIMultiElement>(parent, "TClassMultiElement_Test", Macro::outerPoints);
    testing_support::Capture& capture = parent.make<testing_support::Capture>();

    enum class Data { Linked, Unlinked };

    explicit MacroHost(Data data = Data::Linked)
    {
        for (int k = 0; k < Macro::outerPoints.outputs; ++k)
            parent.link(host.out(k), capture.input(std::to_string(k)));
        if (data == Data::Linked)
            parent.link(host.dataIn(0), source.value);
        host.template install<Macro>();
        runtime.delivery.on = true;
    }

    void fire(int input, rt::TData value = {}) { host.in(input)(std::move(value)); }
    // What outer data input 0 answers from now on.
    void setSource(rt::TData value) { source.doValue(std::move(value)); }
};

using Log = std::vector<testing_support::Capture::Entry>;

} // namespace editor_tests
