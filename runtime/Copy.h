#pragma once

#include "runtime/Operand.h"
#include "runtime/Scheme.h"

#include <string>

namespace rt {

// THICopy, counted from the left end: cuts up to count characters out of its
// text from position on (the first character is position 1). A text that
// ends before position gives the empty string; a position below 1 counts as
// 1; a count below 1 gives the empty string. An empty text sends nothing.
// Text, position and count each follow the operand rule, in that order; the
// text has no setting of its own, so unlinked it is the trigger.
class THICopy : public Element {
public:
    struct Settings {
        std::int32_t position = 0;
        std::int32_t count = 0;
    };

    explicit THICopy(Settings settings)
        : position_(settingUnlessEmpty(settings.position)), count_(settingUnlessEmpty(settings.count))
    {
    }

    const EventInput doCopy{[this](TData trigger) {
        const std::string source = readOperand(text, std::nullopt, trigger).toStr();
        if (source.empty())
            return;
        const std::int32_t from = readOperand(position, position_, trigger).toInt();
        const std::int32_t length = readOperand(count, count_, trigger).toInt();
        onCopy.fire(TData(copyOf(source, from, length)));
    }};
    EventOutput onCopy;
    DataInput text;
    DataInput position;
    DataInput count;

    static std::string copyOf(const std::string& source, std::int32_t position, std::int32_t count)
    {
        const std::size_t start = position < 1 ? 0 : static_cast<std::size_t>(position) - 1;
        if (count < 1 || start >= source.size())
            return {};
        return source.substr(start, static_cast<std::size_t>(count));
    }

private:
    Setting position_;
    Setting count_;
};

} // namespace rt
