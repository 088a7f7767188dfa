#pragma once

#include "runtime/Operand.h"
#include "runtime/Scheme.h"

#include <optional>

namespace rt {

// THIChangeMon: passes a value on only when it differs from the last value it
// passed, by kind and value (an integer never equals a string; null equals
// only null). The first value after creation always passes. The new value is
// stored before it is passed on, so a chain behind onData that comes back
// here already compares with it.
class THIChangeMon : public Element {
public:
    const EventInput doData{[this](TData trigger) {
        TData value = readOperand(data, std::nullopt, trigger);
        if (last_ && *last_ == value) {
            onNotChange.fire(std::move(value));
            return;
        }
        last_ = value;
        onData.fire(std::move(value));
    }};
    EventOutput onData;      // a changed value
    EventOutput onNotChange; // a value equal to the last one passed
    DataInput data;

private:
    std::optional<TData> last_;
};

} // namespace rt
