#pragma once

#include "runtime/PointTable.h"
#include "runtime/Scheme.h"

#include <functional>

namespace rt {

// The one wire between a cable sender and a cable receiver. Each value on it
// travels with its channel number.
class CableInput {
public:
    using Handler = std::function<void(int channel, TData value)>;

    explicit CableInput(Handler handler) : handler_(std::move(handler)) {}
    CableInput(const CableInput&) = delete;
    CableInput& operator=(const CableInput&) = delete;

    void operator()(int channel, TData value) const { handler_(channel, std::move(value)); }

private:
    Handler handler_;
};

class CableOutput {
public:
    CableOutput() = default;
    CableOutput(const CableOutput&) = delete;
    CableOutput& operator=(const CableOutput&) = delete;

    void fire(int channel, TData value) const
    {
        if (target_ && delivery_->on)
            (*target_)(channel, std::move(value));
    }

private:
    friend void linkCable(Scheme&, CableOutput&, const CableInput&);
    const CableInput* target_ = nullptr;
    const Delivery* delivery_ = nullptr;
};

// Joins a sender's wire to a receiver's; like every link, it delivers only
// while the scheme's runtime delivers.
inline void linkCable(Scheme& scheme, CableOutput& from, const CableInput& to)
{
    from.target_ = &to;
    from.delivery_ = &scheme.runtime().delivery;
}

// THICableWork: the sending end of a cable. Its input k puts the value on the
// wire as channel offset + k, at once and unchanged.
class THICableWork : public Element {
public:
    explicit THICableWork(int channels = 8, int offset = 0)
        : inputs_(channels, [this, offset](int k) {
              return EventInput([this, channel = offset + k](TData value) { wire.fire(channel, std::move(value)); });
          })
    {
    }

    const EventInput& doWork(int index) const { return inputs_.at(index); }
    CableOutput wire;

private:
    PointTable<EventInput> inputs_;
};

// THICableEvent: the receiving end. Channel offset + k of the wire fires
// output k with the value; channels outside its range are ignored. A sender
// and a receiver with the same offset amount to one direct link per channel.
class THICableEvent : public Element {
public:
    explicit THICableEvent(int channels = 8, int offset = 0) : offset_(offset), outputs_(channels) {}

    const CableInput wire{[this](int channel, TData value) {
        const int index = channel - offset_;
        if (index < 0 || index >= static_cast<int>(outputs_.size()))
            return;
        outputs_[static_cast<std::size_t>(index)].fire(std::move(value));
    }};
    EventOutput& onEvent(int index) { return outputs_.at(index); }

private:
    int offset_;
    PointTable<EventOutput> outputs_;
};

} // namespace rt
