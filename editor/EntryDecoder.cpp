#include "editor/EntryDecoder.h"

#include "runtime/Hub.h"
#include "runtime/Math.h"

namespace editor {

namespace {
// The first operand is not linked and has no setting: it is the entry itself.
const rt::THIMath::Settings plainXor{.firstOperand = 0.0, .secondOperand = 0.0};
} // namespace

EntryDecoder::EntryDecoder(rt::THIMultiElement& host) : Container(host)
{
    std::array<rt::THIMath*, 5> gates{};
    for (rt::THIMath*& gate : gates)
        gate = &make<rt::THIMath>(plainXor);
    auto& mergeHub = make<rt::THIHub>(5, 1);

    for (int k = 0; k < 5; ++k)
        link(outer().onEvent(k), gates[k]->doOperation);
    for (int k = 0; k < 5; ++k)
        link(gates[k]->onResult, mergeHub.in(k));
    link(mergeHub.out(0), outer().doWork(0));

    for (rt::THIMath* gate : gates)
        link(gate->secondOperand, outer().getData(0));
}

} // namespace editor
