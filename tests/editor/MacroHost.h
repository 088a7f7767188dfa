#pragma once

#include "runtime/Memory.h"
#include "runtime/MultiElement.h"
#include "support/TestScheme.h"

#include <string>

namespace editor_tests {

// A parent scheme holding one macro element: every outer output goes to the
// capture under its number, outer data input 0 reads `source` when linked.
template <class Macro>
struct MacroHost : testing_support::TestScheme {
    rt::THIMemory& source = scheme.make<rt::THIMemory>();
    rt::THIMultiElement& host = rt::makeHost<Macro>(scheme);

    enum class Data { Linked, Unlinked };

    explicit MacroHost(Data data = Data::Linked)
    {
        for (int k = 0; k < Macro::outerPoints.outputs; ++k)
            scheme.link(host.out(k), capture.input(std::to_string(k)));
        if (data == Data::Linked)
            scheme.link(host.dataIn(0), source.value);
        host.template install<Macro>();
        start();
    }

    void fire(int input, rt::TData value = {}) { host.in(input)(std::move(value)); }
    // What outer data input 0 answers from now on.
    void setSource(rt::TData value) { source.doValue(std::move(value)); }
};

using Log = std::vector<testing_support::Capture::Entry>;

} // namespace editor_tests
