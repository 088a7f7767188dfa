#pragma once

#include "runtime/Operand.h"
#include "runtime/Scheme.h"

namespace rt {

// THIDoData: on any trigger sends its data operand: the linked data read,
// else its constant, else the triggering value itself. A constant that is
// given counts even when it is 0.
class THIDoData : public Element {
public:
    explicit THIDoData(Setting constant = std::nullopt) : constant_(std::move(constant)) {}

    const EventInput doData{[this](TData trigger) { onEventData.fire(readOperand(data, constant_, trigger)); }};
    EventOutput onEventData;
    DataInput data;

private:
    Setting constant_;
};

} // namespace rt
