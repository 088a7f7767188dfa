#include "ui/qt/TypingLimit.h"

#include <algorithm>

namespace ui::qt {

std::optional<TypedText> limitTyping(const QString& before, const QString& after, int caret, int limit)
{
    const qsizetype length = after.size();
    if (length <= limit || length <= before.size())
        return TypedText{after, caret};
    // What follows the caret is what followed the edit before it.
    const qsizetype tail = length - caret;
    if (caret < 0 || tail > before.size() || before.right(tail) != after.right(tail))
        return std::nullopt;
    qsizetype head = 0;
    const qsizetype headLimit = std::min<qsizetype>(caret, before.size() - tail);
    while (head < headLimit && before[head] == after[head])
        ++head;
    // A character beyond the first plane is a pair of UTF-16 units: the cut
    // keeps both or neither.
    if (head > 0 && after[head - 1].isHighSurrogate())
        --head;
    const qsizetype room = std::max<qsizetype>(0, limit - head - tail);
    QString inserted = after.mid(head, caret - head).left(room);
    if (!inserted.isEmpty() && inserted.back().isHighSurrogate())
        inserted.chop(1);
    TypedText result{after.left(head) + inserted + after.right(tail), static_cast<int>(head + inserted.size())};
    if (result.text == before)
        return std::nullopt;
    return result;
}

} // namespace ui::qt
