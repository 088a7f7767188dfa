#pragma once

#include "runtime/PointTable.h"
#include "runtime/Scheme.h"

namespace rt {

// THIIntToBits: spreads an integer over its outputs, bit k on output k, for
// k = 0, 1, ... in order; every output fires on every call, clear bits with
// 0 and set bits with 1. The loop position lives in the call: a chain behind
// output k may re-enter before output k + 1 fires.
class THIIntToBits : public Element {
public:
    explicit THIIntToBits(int outputs = 8) : outputs_(outputs) {}

    const EventInput doBits{[this](TData value) {
        const auto bits = static_cast<std::uint32_t>(value.toInt());
        for (std::size_t k = 0; k < outputs_.size(); ++k)
            outputs_[k].fire(TData(static_cast<std::int32_t>(k < 32 ? (bits >> k) & 1u : 0u)));
    }};
    EventOutput& onBit(int index) { return outputs_.at(index); }

private:
    PointTable<EventOutput> outputs_;
};

} // namespace rt
