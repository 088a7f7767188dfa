#pragma once

#include "runtime/Scheme.h"
#include "ui/Alignment.h"
#include "ui/Control.h"
#include "ui/TypingLimit.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

// What the rules of THIEdit need of a real one-line edit field. Texts are
// UTF-16 and the caret counts UTF-16 units, as Qt, Win32 and the browser keep them.
//
// The realisation implements these on its control. setText and setCaret are
// the program's own: they must never come back as a user change, and setText
// is not held to any typing limit of the control (the rules apply the limit).
// It calls THIEdit::userEdited() once after every change the user makes to
// the text (typing, deleting, pasting, cutting, dropping, undoing; by key,
// mouse or menu), after the control has applied the change and outside the
// control's own handling of it, because the rules may set the text again
// (ui/UserEdits.h keeps that rule for a realisation). Where the control can hold a user's change back before it shows it, the
// realisation asks THIEdit::userTyping() first and applies its answer; the
// rules apply the same limit again in userEdited() in any case.
class EditControl {
public:
    virtual ~EditControl() = default;
    virtual std::u16string text() const = 0;
    virtual void setText(const std::u16string& text) = 0;
    virtual int caret() const = 0;
    // Also drops any selection.
    virtual void setCaret(int caret) = 0;
};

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
// The typing limit binds what the user types only (see TypingLimit.h): a
// change it refuses is undone and fires nothing; a paste it cuts is reported
// as cut.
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
        std::string name{}; // what assistive tools call it: the caption beside it (UTF-8)
    };

    // Creates the control on the surface, through its toolkit.
    THIEdit(Surface& parent, const Settings& settings);
    // The rules on a control made elsewhere; puts the settings' text in it.
    THIEdit(std::unique_ptr<EditControl> control, const Settings& settings);
    ~THIEdit() override;

    // Sets the text (Windows-1251; a NUL character ends it). Fires nothing,
    // keeps the caret where the user left it (at the end of a shorter text),
    // may exceed the typing limit and leaves the last accepted text alone.
    const rt::EventInput doText{[this](rt::TData text) { setText(text.toStr()); }};
    rt::EventOutput onChange;

    // The user changed the text (see EditControl).
    void userEdited();
    // The typing limit on a change the user is about to make (see
    // TypingLimit.h): before is the control's text before it; after and caret
    // what the change would leave. Fires nothing.
    std::optional<TypedText> userTyping(const std::u16string& before, const std::u16string& after, int caret) const;

    EditControl& control() const { return *control_; }

private:
    void setText(const std::string& text);
    // Shows a text of the program's with the caret at most at caret.
    void showProgramText(const std::u16string& text, int caret);

    std::unique_ptr<EditControl> control_;
    Mode mode_;
    int typingLimit_;
    // The text as the last user change or program text left it: what a
    // change the typing limit refuses goes back to.
    std::u16string before_;
    // Where the user left the caret. A program text puts it back there (or at
    // the end of a shorter text), so a short text shown in passing does not
    // move it for good. The caret counts as the user's own whenever it no
    // longer stands where the last program text put it.
    int userCaret_ = 0;
    int placedCaret_ = -1;
    // Number mode: what a rejected entry goes back to.
    std::u16string lastAccepted_;
    int lastAcceptedCaret_ = 0;
};

} // namespace ui
