#pragma once

#include "runtime/TData.h"

#include <functional>
#include <optional>
#include <string>

namespace rt {

// Whether the links of a scheme tree deliver. Off while the tree is being
// built: events fired then are dropped and linked data reads answer null.
//
// It also counts how deeply event deliveries are nested. A link loop that
// never settles would otherwise recurse until the stack overflows; at
// maxDepth the output that would go deeper is reported and nothing more is
// delivered until the outermost delivery has returned.
// Where a link was made, to name its output in a report. (Not
// std::source_location: clang 14 with this libstdc++ lacks it.)
struct LinkSite {
    const char* file = "";
    unsigned line = 0;
};

struct Delivery {
    static constexpr int maxDepth = 1000;

    bool on = false;
    // Where the message about a stopped loop goes; standard error when empty.
    std::function<void(const std::string&)> report;

    // The state of the deliveries in progress.
    mutable int depth = 0;
    mutable bool stopping = false;

    void stopLoop(LinkSite linkedAt) const;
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
        if (!target_ || !delivery_->on || delivery_->stopping)
            return;
        if (delivery_->depth >= Delivery::maxDepth) {
            delivery_->stopLoop(linkedAt_);
            return;
        }
        const Nesting nesting(*delivery_);
        (*target_)(std::move(value));
    }
    bool linked() const { return target_ != nullptr; }

private:
    friend class Scheme;

    // One level of delivery; leaving the outermost ends a stop.
    struct Nesting {
        explicit Nesting(const Delivery& delivery) : delivery(delivery) { ++delivery.depth; }
        ~Nesting()
        {
            if (--delivery.depth == 0)
                delivery.stopping = false;
        }
        const Delivery& delivery;
    };

    const EventInput* target_ = nullptr;
    const Delivery* delivery_ = nullptr;
    LinkSite linkedAt_; // names the output in a loop report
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
