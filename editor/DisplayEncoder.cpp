/*
 * Wires one pattern store, one hub and five XOR gates so that a single trigger sends the same code
 * out five times. A new pattern passes through the store on its way to the hub, while a resend
 * enters the hub directly and leaves the store as it was.
 */
#include "editor/DisplayEncoder.h"

#include "runtime/Hub.h"
#include "runtime/Math.h"
#include "runtime/Memory.h"

namespace editor {

namespace {
const rt::THIMath::Settings plainXor{.firstOperand = 0.0, .secondOperand = 0.0};
} // namespace

DisplayEncoder::DisplayEncoder(rt::THIMultiElement& host) : Container(host)
{
    // Created, and destroyed in reverse, with the store between gates 1 and 2.
    auto& gate0 = make<rt::THIMath>(plainXor);
    auto& gate1 = make<rt::THIMath>(plainXor);
    auto& patternStore = make<rt::THIMemory>();
    auto& gate2 = make<rt::THIMath>(plainXor);
    auto& gate3 = make<rt::THIMath>(plainXor);
    auto& gate4 = make<rt::THIMath>(plainXor);
    auto& fanOutHub = make<rt::THIHub>(2, 5);
    rt::THIMath* const gates[] = {&gate0, &gate1, &gate2, &gate3, &gate4};

    link(outer().onEvent(0), patternStore.doValue);
    link(outer().onEvent(1), fanOutHub.in(1));
    link(patternStore.onData, fanOutHub.in(0));
    for (int k = 0; k < 5; ++k)
        link(fanOutHub.out(k), gates[k]->doOperation);
    for (int k = 0; k < 5; ++k)
        link(gates[k]->onResult, outer().doWork(k));

    // With both operands linked, the value of the event that starts a gate takes no part in the
    // result. Stored 6 with mask 255 gives 249.
    for (rt::THIMath* gate : gates) {
        link(gate->firstOperand, patternStore.value);
        link(gate->secondOperand, outer().getData(0));
    }
}

} // namespace editor
