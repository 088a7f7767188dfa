#pragma once

#include "runtime/Operand.h"
#include "runtime/PointTable.h"
#include "runtime/Scheme.h"

namespace rt {

// THIBitsToInt: on any trigger reads its bit inputs at that moment and sends
// the sum of 2^k for every bit input k that reads non-zero (as an integer),
// as an integer. A bit input follows the operand rule: unlinked, it has no
// setting of its own and takes the triggering value, so at most one unlinked
// bit sees anything.
class THIBitsToInt : public Element {
public:
    explicit THIBitsToInt(int bits = 8) : bits_(bits) {}

    const EventInput doNumber{[this](TData trigger) {
        std::uint32_t sum = 0;
        for (std::size_t k = 0; k < bits_.size() && k < 32; ++k)
            if (readOperand(bits_[k], std::nullopt, trigger).toInt() != 0)
                sum |= 1u << k;
        onNumber.fire(TData(static_cast<std::int32_t>(sum)));
    }};
    EventOutput onNumber;
    DataInput& bit(int index) { return bits_.at(index); }

private:
    PointTable<DataInput> bits_;
};

} // namespace rt
