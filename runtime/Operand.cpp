/*
 * Picks an operand's value from link, setting or trigger, in that order.
 */
#include "runtime/Operand.h"

#include <utility>

namespace rt {

Setting settingUnlessEmpty(TData value)
{
    switch (value.kind()) {
    case TData::Kind::Null:
        return std::nullopt;
    case TData::Kind::Int:
    case TData::Kind::Real:
        if (value.toReal() == 0.0)
            return std::nullopt;
        break;
    case TData::Kind::Str:
        if (value.toStr().empty())
            return std::nullopt;
        break;
    }
    return value;
}

TData readOperand(const DataInput& input, const Setting& setting, TData& trigger)
{
    // With delivery off a linked input reads as null, not nullopt, so the setting is still passed
    // over.
    if (auto linked = input.read())
        return *std::move(linked);
    if (setting)
        return *setting;
    // Leaves null behind for the call's next operand.
    return std::exchange(trigger, TData{});
}

} // namespace rt
