#pragma once

#include "runtime/Points.h"

#include <optional>

namespace rt {

// An element's own setting for an operand, present only when not empty.
using Setting = std::optional<TData>;

// A default as a setting: null, a zero number and the empty string are
// empty, so the operand then comes from the triggering value.
Setting settingUnlessEmpty(TData value);

// The operand rule every element follows: a linked input (also through an
// outer data point) is read; an unlinked one takes the element's setting
// when there is one, otherwise the value that triggered the element, which
// is used up: a second unlinked operand of the same call sees null.
TData readOperand(const DataInput& input, const Setting& setting, TData& trigger);

} // namespace rt
