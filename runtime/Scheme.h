#pragma once

#include "runtime/IntervalClock.h"
#include "runtime/Points.h"

#include <memory>
#include <utility>
#include <vector>

namespace rt {

// What a whole tree of schemes shares: the delivery switch and where timers
// get their ticks.
struct Runtime {
    Delivery delivery;
    ClockFactory clocks;
};

// The base of every element kind.
class Element {
public:
    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;
};

// A scheme owns its elements and destroys them in the reverse order of
// their creation. Links are made through the scheme, which ties them to the
// tree's delivery switch.
class Scheme {
public:
    explicit Scheme(Runtime& runtime) : runtime_(runtime) {}
    Scheme(const Scheme&) = delete;
    Scheme& operator=(const Scheme&) = delete;
    virtual ~Scheme()
    {
        while (!elements_.empty())
            elements_.pop_back();
    }

    template <class T, class... Args>
    T& make(Args&&... args)
    {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *element;
        elements_.push_back(std::move(element));
        return result;
    }

    // An output drives one input; linking it again replaces the target. The
    // place of the call names the output if it ever runs away in a loop.
    void link(EventOutput& from, const EventInput& to, const char* file = __builtin_FILE(),
              unsigned line = __builtin_LINE())
    {
        from.target_ = &to;
        from.delivery_ = &runtime_.delivery;
        from.linkedAt_ = {file, line};
    }
    // reader asks source on every read.
    void link(DataInput& reader, const DataOutput& source)
    {
        reader.source_ = &source;
        reader.delivery_ = &runtime_.delivery;
    }

    Runtime& runtime() const { return runtime_; }

private:
    Runtime& runtime_;
    std::vector<std::unique_ptr<Element>> elements_;
};

} // namespace rt
