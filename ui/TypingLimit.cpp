#include "ui/TypingLimit.h"

#include <algorithm>
#include <cstddef>

namespace ui {

namespace {

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

std::optional<TypedText> limitTyping(const std::u16string& before, const std::u16string& after, int caret, int limit)
{
    using Size = std::ptrdiff_t;
    const Size length = static_cast<Size>(after.size());
    const Size beforeLength = static_cast<Size>(before.size());
    if (length <= limit || length <= beforeLength)
        return TypedText{after, caret};
    // What follows the caret is what followed the edit before it.
    const Size tail = length - caret;
    if (caret < 0 || caret > length || tail > beforeLength
        || before.compare(before.size() - tail, tail, after, after.size() - tail) != 0)
        return std::nullopt;
    Size head = 0;
    const Size headLimit = std::min<Size>(caret, beforeLength - tail);
    while (head < headLimit && before[head] == after[head])
        ++head;
    // A character beyond the first plane is a pair of UTF-16 units: the cut
    // keeps both or neither.
    if (head > 0 && isHighSurrogate(after[head - 1]))
        --head;
    const Size room = std::max<Size>(0, limit - head - tail);
    std::u16string inserted = after.substr(head, caret - head).substr(0, room);
    if (!inserted.empty() && isHighSurrogate(inserted.back()))
        inserted.pop_back();
    TypedText result{after.substr(0, head) + inserted + after.substr(after.size() - tail),
                     static_cast<int>(head + static_cast<Size>(inserted.size()))};
    if (result.text == before)
        return std::nullopt;
    return result;
}

} // namespace ui
