#include "editor/SegmentSwitch.h"

namespace editor {

namespace {
// Each gate takes its first operand from the trigger; the second is 1 unless
// its data read is linked.
const rt::THIMath::Settings xorWithOne{.firstOperand = 0.0, .secondOperand = 1.0};
} // namespace

SegmentSwitch::SegmentSwitch(rt::THIMultiElement& host)
    : Container(host),
      switchOffConstant_(make<rt::THIDoData>(rt::TData(0))),
      stateHub_(make<rt::THIHub>(3, 3)),
      switchOnConstant_(make<rt::THIDoData>(rt::TData(1))),
      inverter_(make<rt::THIMath>(xorWithOne)),
      entryGate_(make<rt::THIMath>(xorWithOne)),
      exitGate_(make<rt::THIMath>(xorWithOne))
{
    link(outer().onEvent(0), switchOnConstant_.doData);
    link(outer().onEvent(1), switchOffConstant_.doData);
    link(outer().onEvent(2), entryGate_.doOperation);
    link(entryGate_.onResult, stateHub_.in(0));
    link(switchOnConstant_.onEventData, stateHub_.in(1));
    link(switchOffConstant_.onEventData, stateHub_.in(2));
    link(stateHub_.out(0), inverter_.doOperation);
    link(stateHub_.out(1), outer().doWork(1));
    link(stateHub_.out(2), exitGate_.doOperation);
    link(inverter_.onResult, outer().doWork(0));
    link(exitGate_.onResult, outer().doWork(2));

    link(entryGate_.secondOperand, outer().getData(0));
    link(exitGate_.secondOperand, outer().getData(0));
}

} // namespace editor
