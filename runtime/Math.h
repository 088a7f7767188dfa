#pragma once

#include "runtime/Operand.h"
#include "runtime/Scheme.h"

namespace rt {

// THIMath doing exclusive or, the only operation the program uses. Both
// operands are rounded to integers (halves to even) and combined on 64 bits;
// the result goes out as an integer (its low 32 bits). Each operand follows
// the operand rule: a default of 0 lets it come from the triggering value.
class THIMath : public Element {
public:
    struct Settings {
        TData firstOperand = 0.0;
        TData secondOperand = 0.0;
    };

    explicit THIMath(Settings settings)
        : first_(settingUnlessEmpty(settings.firstOperand)), second_(settingUnlessEmpty(settings.secondOperand))
    {
    }

    const EventInput doOperation{[this](TData trigger) {
        const TData a = readOperand(firstOperand, first_, trigger);
        const TData b = readOperand(secondOperand, second_, trigger);
        last_ = TData(xorOf(a, b));
        onResult.fire(last_);
    }};
    EventOutput onResult;
    DataInput firstOperand;
    DataInput secondOperand;
    const DataOutput result{[this] { return std::optional<TData>(last_); }};

    static std::int32_t xorOf(const TData& a, const TData& b)
    {
        const auto bits = static_cast<std::uint64_t>(roundHalfEven(a.toReal()))
            ^ static_cast<std::uint64_t>(roundHalfEven(b.toReal()));
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }

private:
    Setting first_;
    Setting second_;
    TData last_ = TData(0);
};

} // namespace rt
