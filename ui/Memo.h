#pragma once

#include "runtime/Operand.h"
#include "runtime/Scheme.h"
#include "ui/Control.h"

#include <memory>
#include <string>

namespace ui {

// What the rules of THIMemo need of a real multi-line edit control. Texts are
// UTF-16 with one "\n" for every line break the user sees (the realisation
// turns its own breaks, CR LF or paragraph separators, into "\n" and back);
// the caret counts UTF-16 units of that text.
//
// The realisation implements these on its control; setText and append are
// the program's own and must never come back as a user change. It calls
// THIMemo::userEdited() once after every change the user makes to the text
// (typing, deleting, pasting, cutting, dropping, undoing; by key, mouse or
// menu), after the control has applied the change and outside the control's
// own handling of it, because the rules may set the text again
// (ui/UserEdits.h keeps that rule for a realisation).
//
// The keys a user has on it, beyond typing and moving about: Tab and
// Shift+Tab leave it for the next (previous) control that takes the focus and
// put no tab in the text; Ctrl+A selects the whole text. Its selection stays
// visible when another control has the focus.
class MemoControl {
public:
    virtual ~MemoControl() = default;
    virtual std::u16string text() const = 0;
    virtual void setText(const std::u16string& text) = 0;
    // Adds the text at the very end, leaving the user's caret and selection
    // alone.
    virtual void append(const std::u16string& text) = 0;
    virtual int caret() const = 0;
    // Also drops any selection.
    virtual void setCaret(int caret) = 0;
};

// THIMemo: an editable multi-line text that wraps at its right edge.
//
// Its text reads with CR LF between lines; one line break at the very end
// after a non-empty last line is dropped. doClear and doAdd each fire
// onChange once, with null; a user edit fires onChange with the whole text.
// Characters outside Windows-1251 that the user types or pastes become "?"
// in the memo itself, so what it shows is what it reads.
class THIMemo : public rt::Element {
public:
    struct Settings {
        Rect rect{};
        Colour colour = Colour::Window;
        Font font{};
        std::string text{}; // UTF-8, lines separated by "\n"
        std::string name{}; // what assistive tools call it (UTF-8)
    };

    // Creates the control on the surface, through its toolkit.
    THIMemo(Surface& parent, const Settings& settings);
    // The rules on a control made elsewhere; puts the settings' text in it.
    THIMemo(std::unique_ptr<MemoControl> control, const Settings& settings);
    ~THIMemo() override;

    const rt::EventInput doClear{[this](rt::TData) { clear(); }};
    // Appends a line: its data operand, from the str read or else the trigger.
    const rt::EventInput doAdd{
        [this](rt::TData trigger) { appendLine(rt::readOperand(str, std::nullopt, trigger).toStr()); }};
    rt::EventOutput onChange;
    rt::DataInput str;
    const rt::DataOutput text{[this] { return std::optional<rt::TData>(readText()); }};

    // The user changed the text (see MemoControl).
    void userEdited();

    MemoControl& control() const { return *control_; }

    // The text read rule on a text with "\n" line breaks, Windows-1251.
    static std::string readRule(std::string plain);

private:
    void clear();
    void appendLine(const std::string& line);
    std::string readText() const;

    std::unique_ptr<MemoControl> control_;
};

} // namespace ui
