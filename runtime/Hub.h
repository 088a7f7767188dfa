#pragma once

#include "runtime/Scheme.h"

#include <deque>

namespace rt {

// THIHub: ordered fan-out. Any input fires outputs 0, 1, ... in order, each
// with its own copy of the value; each output's chain finishes before the
// next fires. The progress lives in the call, so a chain may re-enter.
class THIHub : public Element {
public:
    THIHub(int inputs, int outputs)
    {
        for (int i = 0; i < outputs; ++i)
            outputs_.emplace_back();
        for (int i = 0; i < inputs; ++i)
            inputs_.emplace_back([this](TData value) { fireAll(value); });
    }

    const EventInput& in(int index) const { return inputs_.at(index); }
    EventOutput& out(int index) { return outputs_.at(index); }

private:
    void fireAll(const TData& value) const
    {
        for (const EventOutput& output : outputs_)
            output.fire(value);
    }

    std::deque<EventInput> inputs_;
    std::deque<EventOutput> outputs_;
};

} // namespace rt
