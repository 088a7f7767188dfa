/*
 * Reduces every trigger to one lit state and sends it through a hub to the three outputs: clicks
 * enter as constants 1 and 0, a code bit through a gate that removes its polarity.
 */
#include "editor/SegmentSwitch.h"

#include "runtime/DoData.h"
#include "runtime/Hub.h"
#include "runtime/Math.h"

namespace editor {

namespace {
// Each gate takes its first operand from the trigger; the second is 1 unless
// its data read is linked.
const rt::THIMath::Settings xorWithOne{.firstOperand = 0.0, .secondOperand = 1.0};
} // namespace

SegmentSwitch::SegmentSwitch(rt::THIMultiElement& host) : Container(host)
{
    auto& switchOffConstant = make<rt::THIDoData>(rt::TData(0));
    auto& stateHub = make<rt::THIHub>(3, 3);
    auto& switchOnConstant = make<rt::THIDoData>(rt::TData(1));
    auto& inverter = make<rt::THIMath>(xorWithOne);
    auto& entryGate = make<rt::THIMath>(xorWithOne);
    auto& exitGate = make<rt::THIMath>(xorWithOne);

    link(outer().onEvent(0), switchOnConstant.doData);
    link(outer().onEvent(1), switchOffConstant.doData);
    link(outer().onEvent(2), entryGate.doOperation);
    // With polarity 1, a code bit of 0 enters as 0 XOR 1 = 1; the outputs then give 0, 1 and 1 XOR
    // 1 = 0, the original bit.
    link(entryGate.onResult, stateHub.in(0));
    link(switchOnConstant.onEventData, stateHub.in(1));
    link(switchOffConstant.onEventData, stateHub.in(2));
    link(stateHub.out(0), inverter.doOperation);
    link(stateHub.out(1), outer().doWork(1));
    link(stateHub.out(2), exitGate.doOperation);
    link(inverter.onResult, outer().doWork(0));
    link(exitGate.onResult, outer().doWork(2));

    // Both gates must read the same polarity, or the exit gate would not undo the entry gate.
    link(entryGate.secondOperand, outer().getData(0));
    link(exitGate.secondOperand, outer().getData(0));
}

} // namespace editor
