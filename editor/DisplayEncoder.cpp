#include "editor/DisplayEncoder.h"

namespace editor {

namespace {
const rt::THIMath::Settings plainXor{.firstOperand = 0.0, .secondOperand = 0.0};
} // namespace

DisplayEncoder::DisplayEncoder(rt::THIMultiElement& host)
    : Container(host),
      gate0_(make<rt::THIMath>(plainXor)),
      gate1_(make<rt::THIMath>(plainXor)),
      patternStore_(make<rt::THIMemory>()),
      gate2_(make<rt::THIMath>(plainXor)),
      gate3_(make<rt::THIMath>(plainXor)),
      gate4_(make<rt::THIMath>(plainXor)),
      fanOutHub_(make<rt::THIHub>(2, 5))
{
    rt::THIMath* const gates[] = {&gate0_, &gate1_, &gate2_, &gate3_, &gate4_};

    link(outer().onEvent(0), patternStore_.doValue);
    link(outer().onEvent(1), fanOutHub_.in(1));
    link(patternStore_.onData, fanOutHub_.in(0));
    for (int k = 0; k < 5; ++k)
        link(fanOutHub_.out(k), gates[k]->doOperation);
    for (int k = 0; k < 5; ++k)
        link(gates[k]->onResult, outer().doWork(k));

    for (rt::THIMath* gate : gates) {
        link(gate->firstOperand, patternStore_.value);
        link(gate->secondOperand, outer().getData(0));
    }
}

} // namespace editor
