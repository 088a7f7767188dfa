#pragma once

#include "runtime/Scheme.h"
#include "ui/Alignment.h"
#include "ui/Control.h"

#include <memory>
#include <string>

namespace ui {

// THIEdit: a one-line edit field.
//   Text mode: every change the user makes fires onChange with the whole
//     text (a Windows-1251 string).
//   Number mode: after every change the user makes the text is read as a
//     number entry (NumberEntry.h). An accepted text fires onChange with its
//     integer and is remembered with the caret as the last accepted text. An
//     unfinished one fires nothing and stays, except that an empty text is
//     silently replaced by "0", which becomes the last accepted text. Any
//     other text is silently replaced by the last accepted text (empty at
//     first) and its caret.
// The typing limit binds what the user types only (see TypingLimit.h).
class THIEdit : public rt::Element {
public:
    enum class Mode { Text, Number };

    struct Settings {
        Rect rect{};
        std::string text{}; // UTF-8
        Mode mode = Mode::Text;
        int typingLimit = 0; // characters; 0 for none
        Alignment alignment = Alignment::Left;
        Colour colour = Colour::Window;
        Font font{};
        bool sunkenEdge = true;
    };

    THIEdit(Surface& parent, const Settings& settings);
    ~THIEdit() override;

    // Sets the text (Windows-1251; a NUL character ends it). Fires nothing,
    // keeps the caret where the user left it (at the end of a shorter text),
    // may exceed the typing limit and leaves the last accepted text alone.
    const rt::EventInput doText{[this](rt::TData text) { setText(text.toStr()); }};
    rt::EventOutput onChange;

    struct Native;
    Native& native() const { return *native_; }

private:
    void setText(const std::string& text);
    void userChanged();

    std::unique_ptr<Native> native_;
};

} // namespace ui
