#pragma once

#include "runtime/Operand.h"
#include "runtime/PointTable.h"
#include "runtime/Scheme.h"

namespace rt {

// THIIndexToChanel: routes a trigger to output i, where i is the trigger
// taken as an integer; an index outside the outputs does nothing. The output
// carries the element's data operand (its data read, else its setting, else
// null: the index has used the trigger up).
class THIIndexToChanel : public Element {
public:
    explicit THIIndexToChanel(int outputs, Setting data = std::nullopt) : data_(std::move(data)), outputs_(outputs) {}

    const EventInput doEvent{[this](TData trigger) {
        const std::int32_t channel = readOperand(index, std::nullopt, trigger).toInt();
        if (channel < 0 || channel >= static_cast<std::int32_t>(outputs_.size()))
            return;
        outputs_[static_cast<std::size_t>(channel)].fire(readOperand(data, data_, trigger));
    }};
    EventOutput& onEvent(int index) { return outputs_.at(index); }
    DataInput index; // unlinked in this program: the index is the trigger
    DataInput data;

private:
    Setting data_;
    PointTable<EventOutput> outputs_;
};

} // namespace rt
