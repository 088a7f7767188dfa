#pragma once

#include "runtime/PointTable.h"
#include "runtime/Scheme.h"

namespace rt {

// THIHub: ordered fan-out. Any input fires outputs 0, 1, ... in order, each
// with its own copy of the value; each output's chain finishes before the
// next fires. The progress lives in the call, so a chain may re-enter.
class THIHub : public Element {
public:
    THIHub(int inputs, int outputs)
        : inputs_(inputs, [this](int) { return EventInput([this](TData value) { fireAll(value); }); }),
          outputs_(outputs)
    {
    }

    const EventInput& in(int index) const { return inputs_.at(index); }
    EventOutput& out(int index) { return outputs_.at(index); }

private:
    void fireAll(const TData& value) const
    {
        for (const EventOutput& output : outputs_)
            output.fire(value);
    }

    PointTable<EventInput> inputs_;
    PointTable<EventOutput> outputs_;
};

} // namespace rt
