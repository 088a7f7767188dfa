#include "editor/EntryDecoder.h"

namespace editor {

namespace {
// The first operand is not linked and has no setting: it is the entry itself.
const rt::THIMath::Settings plainXor{.firstOperand = 0.0, .secondOperand = 0.0};
} // namespace

EntryDecoder::EntryDecoder(rt::THIMultiElement& host)
    : Container(host),
      gates_{make<rt::THIMath>(plainXor), make<rt::THIMath>(plainXor), make<rt::THIMath>(plainXor),
             make<rt::THIMath>(plainXor), make<rt::THIMath>(plainXor)},
      mergeHub_(make<rt::THIHub>(5, 1))
{
    for (int k = 0; k < 5; ++k)
        link(outer().onEvent(k), gates_[k].get().doOperation);
    for (int k = 0; k < 5; ++k)
        link(gates_[k].get().onResult, mergeHub_.in(k));
    link(mergeHub_.out(0), outer().doWork(0));

    for (rt::THIMath& gate : gates_)
        link(gate.secondOperand, outer().getData(0));
}

} // namespace editor
