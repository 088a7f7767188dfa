/*
 * Edits a text held in memory, as a user at the keyboard does and as the program does. Typing,
 * deleting and pasting end in replaceSelection(), mostly inside edits_.duringInput() so that one
 * input gives one report; the program's changes run inside edits_.byProgram() instead. The caret
 * and the anchor are UTF-16 indices that place() and select() keep within the text. A report left
 * for later waits in the toolkit's event loop until processEvents() runs.
 */
#include "ui/fake/FakeText.h"

#include "ui/Text.h"

#include <algorithm>

namespace ui::fake {

namespace {

bool lowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

FakeTextControl::FakeTextControl(FakeToolkit& toolkit, const Rect& place, std::string name,
                                 std::function<void()> report, bool multiLine)
    : FakeControl(toolkit, place, true, std::move(name)),
      edits_(
          [this, report = std::move(report)] {
              if (onUserEdit)
                  onUserEdit();
              report();
          },
          [this] {
              // The event holds a bare this, so it first looks whether alive_ still stands: a
              // control destroyed before the loop runs leaves an event that does nothing.
              this->toolkit().post([this, alive = std::weak_ptr<int>(alive_)] {
                  if (alive.lock())
                      edits_.deferredCame();
              });
          }),
      multiLine_(multiLine)
{
}

std::u16string FakeTextControl::selected() const
{
    return content_.substr(static_cast<std::size_t>(selectionStart()),
                           static_cast<std::size_t>(selectionEnd() - selectionStart()));
}

void FakeTextControl::place(int caret)
{
    at_ = std::clamp(caret, 0, static_cast<int>(content_.size()));
    anchor_ = -1;
}

void FakeTextControl::select(int anchor, int caret)
{
    place(anchor);
    // Copied after place(), which limits the value and resets anchor_. On a text of 4 units,
    // select(9, 2) gives anchor 4 and caret 2, so the selection runs from 2 to 4.
    anchor_ = at_;
    at_ = std::clamp(caret, 0, static_cast<int>(content_.size()));
}

void FakeTextControl::click(Point at)
{
    FakeControl::click(at);
    place(static_cast<int>(content_.size()));
}

void FakeTextControl::setByProgram(const std::u16string& text, int caret)
{
    edits_.byProgram([&] {
        const bool changed = content_ != text;
        content_ = text;
        ++programSets_;
        // Placed once the new text is in, since its size is the limit. Setting an equal text still
        // counts and moves the caret, but is neither shown again nor told as a change.
        place(caret);
        if (changed) {
            shown_.push_back(content_);
            edits_.changed();
        }
    });
}

void FakeTextControl::appendByProgram(const std::u16string& text)
{
    edits_.byProgram([&] {
        content_ += text;
        ++programSets_;
        if (!text.empty()) {
            shown_.push_back(content_);
            edits_.changed();
        }
    });
}

// A control tells of a replaced selection twice: the part taken out, then
// the part put in.
void FakeTextControl::replaceSelection(const std::u16string& inserted)
{
    const int start = selectionStart();
    if (selectionEnd() > start) {
        content_.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(selectionEnd() - start));
        edits_.changed();
    }
    place(start);
    if (!inserted.empty()) {
        content_.insert(static_cast<std::size_t>(start), inserted);
        edits_.changed();
    }
    // With 1 to 3 selected in "abcd", putting in "X" goes through "ad" to "aXd" and leaves the
    // caret at 2.
    place(start + static_cast<int>(inserted.size()));
    if (shown_.empty() || shown_.back() != content_)
        shown_.push_back(content_);
}

void FakeTextControl::erase(int from, int to)
{
    // Backspace at the start asks for -1 to 0 and Delete at the end for one past the size: both
    // stop here, with no change told.
    if (from < 0 || to > static_cast<int>(content_.size()) || from >= to)
        return;
    select(from, to);
    replaceSelection({});
}

void FakeTextControl::type(const std::string& utf8)
{
    const std::u16string keys = multiLine_ ? newLineBreaks(utf16FromUtf8(utf8)) : utf16FromUtf8(utf8);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const char16_t c = keys[i];
        if (c == u'\n' && !multiLine_) {
            continue;
        } else {
            // A character beyond the first plane is one key of two units.
            const std::size_t units = (i + 1 < keys.size() && lowSurrogate(keys[i + 1])) ? 2 : 1;
            // Each key is an input of its own, so "ab" is two inputs; the first key also replaces
            // whatever was selected.
            edits_.duringInput([&] { replaceSelection(keys.substr(i, units)); });
            i += units - 1;
        }
    }
}

void FakeTextControl::paste(const std::string& utf8)
{
    pasteText(utf16FromUtf8(utf8));
}

void FakeTextControl::pasteText(std::u16string text)
{
    // A one-line control drops the breaks and joins the lines, so two lines "a" and "b" go in as
    // "ab".
    if (multiLine_)
        text = newLineBreaks(std::move(text));
    else
        text.erase(std::remove(text.begin(), text.end(), u'\n'), text.end());
    edits_.duringInput([&] { replaceSelection(text); });
}

void FakeTextControl::pasteFromMenu(const std::string& utf8)
{
    replaceSelection(utf16FromUtf8(utf8));
}

void FakeTextControl::press(Key key)
{
    const int size = static_cast<int>(content_.size());
    const bool selection = selectionEnd() > selectionStart();
    switch (key) {
    case Key::Backspace:
        // A surrogate pair goes whole: with the caret at 3, behind a letter and a pair, the unit
        // at 2 is a low half, so 1 to 3 is erased.
        edits_.duringInput([&] {
            if (selection)
                replaceSelection({});
            else
                erase(at_ - (at_ > 1 && lowSurrogate(content_[static_cast<std::size_t>(at_ - 1)]) ? 2 : 1), at_);
        });
        return;
    case Key::Delete:
        edits_.duringInput([&] {
            if (selection)
                replaceSelection({});
            else
                erase(at_, at_ + (at_ + 1 < size && lowSurrogate(content_[static_cast<std::size_t>(at_ + 1)]) ? 2 : 1));
        });
        return;
    case Key::Home:
        return place(0);
    case Key::End:
        return place(size);
    case Key::Left:
        return place(selection ? selectionStart() : at_ - 1);
    case Key::Right:
        return place(selection ? selectionEnd() : at_ + 1);
    case Key::Tab:
        return toolkit().tab();
    case Key::ShiftTab:
        return toolkit().tab(true);
    case Key::CtrlA:
        return select(0, size);
    case Key::CtrlC:
        if (selection)
            toolkit().clipboard = selected();
        return;
    case Key::CtrlX:
        if (selection) {
            toolkit().clipboard = selected();
            edits_.duringInput([&] { replaceSelection({}); });
        }
        return;
    case Key::CtrlV:
        return pasteText(toolkit().clipboard);
    }
}

// The element is held by reference for every later report, so it has to stand as long as reports
// can come.
FakeEdit::FakeEdit(FakeToolkit& toolkit, const Rect& place, THIEdit& element, std::string name)
    : FakeTextControl(
        toolkit, place, std::move(name), [&element] { element.userEdited(); }, false)
{
}

FakeMemo::FakeMemo(FakeToolkit& toolkit, const Rect& place, THIMemo& element, std::string name)
    : FakeTextControl(
        toolkit, place, std::move(name), [&element] { element.userEdited(); }, true)
{
}

} // namespace ui::fake
