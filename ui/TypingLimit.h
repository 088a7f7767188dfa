#pragma once

#include <optional>
#include <string>

namespace ui {

// The typing limit of an edit field, which binds the user only: text the
// program set may be longer. A user edit that leaves the text no longer than
// the limit, or no longer than it was, stands. One that grows it past the
// limit keeps as much of what was inserted as fits (a paste is cut short,
// the selection it replaced stays removed); when that leaves the text as it
// was, the edit is refused (nullopt). Lengths count UTF-16 units, as the
// controls do; a character of two units is kept whole or not at all.
struct TypedText {
    std::u16string text;
    int caret = 0;
    friend bool operator==(const TypedText&, const TypedText&) = default;
};

// before: the text before the edit; after and caret: the text and caret the
// edit left (the caret at the end of what was inserted).
std::optional<TypedText> limitTyping(const std::u16string& before, const std::u16string& after, int caret, int limit);

} // namespace ui
