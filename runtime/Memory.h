#pragma once

#include "runtime/Scheme.h"

namespace rt {

// THIMemory: keeps the last value written, readable as data. Stores before
// it fires, so a chain behind onData already reads the new value.
class THIMemory : public Element {
public:
    explicit THIMemory(TData initial = {}) : stored_(std::move(initial)) {}

    const EventInput doValue{[this](TData written) {
        stored_ = written;
        onData.fire(std::move(written));
    }};
    EventOutput onData;
    const DataOutput value{[this] { return std::optional<TData>(stored_); }};

    const TData& stored() const { return stored_; }

private:
    TData stored_;
};

} // namespace rt
