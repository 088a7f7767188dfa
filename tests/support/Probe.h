#pragma once

#include "runtime/Scheme.h"

#include <functional>

namespace testing_support {

// A stand-in element whose work is the test's own lambda: it gets the
// element (to fire onResult or read data) and the triggering value.
class Probe : public rt::Element {
public:
    using Body = std::function<void(Probe&, rt::TData)>;

    explicit Probe(Body body) : body_(std::move(body)) {}

    const rt::EventInput doWork{[this](rt::TData value) { body_(*this, std::move(value)); }};
    rt::EventOutput onResult;
    rt::DataInput data;

private:
    Body body_;
};

} // namespace testing_support
