#pragma once

#include "runtime/TData.h"

#include <functional>
#include <optional>

namespace rt {

// Whether the links of a scheme tree deliver. Off while the tree is being
// built: events fired then are dropped and linked data reads answer null.
struct Delivery {
    bool on = false;
};

// An event input: what runs when a linked output fires. The handler gets its
// own copy of the value.
class EventInput {
public:
    using Handler = std::function<void(TData)>;

    explicit EventInput(Handler handler) : handler_(std::move(handler)) {}
    EventInput(const EventInput&) = delete;
    EventInput& operator=(const EventInput&) = delete;

    void operator()(TData value) const { handler_(std::move(value)); }

private:
    Handler handler_;
};

// An event output drives at most one input; several targets need a hub.
// Firing is a plain synchronous call: the whole chain behind the output has
// run when fire() returns. Re-entrant.
class EventOutput {
public:
    EventOutput() = default;
    EventOutput(const EventOutput&) = delete;
    EventOutput& operator=(const EventOutput&) = delete;

    void fire(TData value = {}) const
    {
        if (target_ && delivery_->on)
            (*target_)(std::move(value));
    }
    bool linked() const { return target_ != nullptr; }

private:
    friend class Scheme;
    const EventInput* target_ = nullptr;
    const Delivery* delivery_ = nullptr;
};

// A data output answers a read with its current value and fires nothing.
// It answers std::nullopt when the read reaches nothing (an outer data point
// that nobody linked), so the reader can treat its own input as unlinked.
class DataOutput {
public:
    using Getter = std::function<std::optional<TData>()>;

    explicit DataOutput(Getter getter) : getter_(std::move(getter)) {}
    DataOutput(const DataOutput&) = delete;
    DataOutput& operator=(const DataOutput&) = delete;

    std::optional<TData> get() const { return getter_(); }

private:
    Getter getter_;
};

// A data input is a pull: read() asks the source now and caches nothing.
class DataInput {
public:
    DataInput() = default;
    DataInput(const DataInput&) = delete;
    DataInput& operator=(const DataInput&) = delete;

    // std::nullopt when unlinked, directly or through an outer data point;
    // null while delivery is off.
    std::optional<TData> read() const
    {
        if (!source_)
            return std::nullopt;
        if (!delivery_->on)
            return TData{};
        return source_->get();
    }
    // The value, with an unlinked input read as null.
    TData value() const { return read().value_or(TData{}); }
    bool linked() const { return source_ != nullptr; }

private:
    friend class Scheme;
    const DataOutput* source_ = nullptr;
    const Delivery* delivery_ = nullptr;
};

} // namespace rt
