#pragma once

#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/UserEdits.h"
#include "ui/fake/FakeToolkit.h"

#include <memory>
#include <string>
#include <vector>

namespace ui::fake {

// The keys a text control knows besides characters.
// Ctrl+X, C and V cut, copy and paste through the toolkit's clipboard.
enum class Key { Backspace, Delete, Home, End, Left, Right, Tab, ShiftTab, CtrlA, CtrlX, CtrlC, CtrlV };

// A text control's text, caret and selection, and the user's hands on them.
// Every key, typed character and paste is one input: what it changes is
// reported once, after the input (ui/UserEdits.h). Texts are UTF-8 in the
// helpers, UTF-16 inside.
class FakeTextControl : public FakeControl {
public:
    FakeTextControl(FakeToolkit& toolkit, const Rect& place, std::string name, std::function<void()> report,
                    bool multiLine);

    const std::u16string& content() const { return content_; }
    int at() const { return at_; }
    // The selected part; empty when there is none.
    std::u16string selected() const;
    int selectionStart() const { return anchor_ < 0 ? at_ : std::min(anchor_, at_); }
    int selectionEnd() const { return anchor_ < 0 ? at_ : std::max(anchor_, at_); }
    // How many times the program set or added to the text.
    int programSets() const { return programSets_; }
    // Every text the control has shown, the program's and the user's, in
    // order: one for each change, a typed-over selection included.
    const std::vector<std::u16string>& shown() const { return shown_; }

    // The user types the characters, one key each; "\n" is Enter, which only
    // a multi-line control takes. A "\t" is a character that comes as text
    // (as from an input method), not the Tab key: see press(). A multi-line
    // control keeps every line break it is given, typed or pasted (CR LF or a
    // lone CR), as one "\n".
    void type(const std::string& utf8);
    void press(Key key);
    // Pastes by keyboard: one input, however much it replaces.
    void paste(const std::string& utf8);
    // Pastes through the control's context menu, which acts once the menu's
    // own input is over: reported from the event loop.
    void pasteFromMenu(const std::string& utf8);
    // Drags the selection across the text, without a change.
    void select(int anchor, int caret);
    // Clicks the caret to that place in the text, dropping any selection.
    void place(int caret);
    using FakeControl::place;
    // Clicks the control: takes the focus and puts the caret at the end.
    void click(Point at) override;

    // A test's own watcher of the user's edits, told of each one just before
    // the element is, while the text and caret are as the user left them.
    std::function<void()> onUserEdit;

protected:
    void setByProgram(const std::u16string& text, int caret);
    void appendByProgram(const std::u16string& text);

private:
    void replaceSelection(const std::u16string& inserted);
    void pasteText(std::u16string text);
    // Characters outside the first plane take two units: removed together.
    void erase(int from, int to);

    UserEdits edits_;
    // Lets a report posted to the event loop know the control is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
    bool multiLine_;
    std::u16string content_;
    int at_ = 0;
    int anchor_ = -1; // the other end of the selection; -1 for none
    int programSets_ = 0;
    std::vector<std::u16string> shown_;
};

// A one-line field. It holds nothing back: the rules apply the typing limit
// after the change.
class FakeEdit final : public EditControl, public FakeTextControl {
public:
    FakeEdit(FakeToolkit& toolkit, const Rect& place, THIEdit& element, std::string name);
    std::u16string text() const override { return content(); }
    // Leaves the caret at the end, as toolkits do; the rules must not care.
    void setText(const std::u16string& text) override { setByProgram(text, static_cast<int>(text.size())); }
    int caret() const override { return at(); }
    void setCaret(int caret) override { place(caret); }
};

// A memo, as ui/Memo.h describes it.
class FakeMemo final : public MemoControl, public FakeTextControl {
public:
    FakeMemo(FakeToolkit& toolkit, const Rect& place, THIMemo& element, std::string name);
    std::u16string text() const override { return content(); }
    void setText(const std::u16string& text) override { setByProgram(text, 0); }
    void append(const std::u16string& text) override { appendByProgram(text); }
    int caret() const override { return at(); }
    void setCaret(int caret) override { place(caret); }
    // The selection that shows: the same with or without the focus.
    std::u16string shownSelection() const { return selected(); }
};

} // namespace ui::fake
