#pragma once

#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/ImgBtn.h"
#include "ui/Memo.h"
#include "ui/ScrollBar.h"
#include "ui/Text.h"

#include <algorithm>
#include <string>

// Controls without a toolkit, for driving the rules of the ui kinds. Each
// behaves as a plain control of its sort: a user edit changes the text
// without any limit and then reports, as a realisation does; the program's
// calls change the state and report nothing. Texts in the helpers are UTF-8.
namespace ui_fakes {

inline std::u16string u16(const char* utf8)
{
    return ui::utf16FromUtf8(utf8);
}

// The text, caret and selection of an edit control, and the user's edits.
struct FakeText {
    std::u16string content;
    int at = 0; // the caret
    int anchor = -1; // the other end of the selection; -1 for none
    int programSets = 0;

    int selectionStart() const { return anchor < 0 ? at : std::min(anchor, at); }
    int selectionEnd() const { return anchor < 0 ? at : std::max(anchor, at); }
    void place(int caret)
    {
        at = std::clamp(caret, 0, static_cast<int>(content.size()));
        anchor = -1;
    }
    // Replaces the selection (or inserts at the caret) as the user does.
    void replaceSelection(const std::u16string& inserted)
    {
        const int start = selectionStart();
        content.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(selectionEnd() - start), inserted);
        place(start + static_cast<int>(inserted.size()));
    }
    void backspace()
    {
        if (anchor >= 0 && anchor != at) {
            replaceSelection({});
        } else if (at > 0) {
            content.erase(static_cast<std::size_t>(at - 1), 1);
            place(at - 1);
        }
    }
    void selectAll()
    {
        anchor = 0;
        at = static_cast<int>(content.size());
    }
};

class FakeEdit final : public ui::EditControl, public FakeText {
public:
    std::u16string text() const override { return content; }
    void setText(const std::u16string& text) override
    {
        content = text;
        ++programSets;
        // Where a toolkit leaves it: Qt and Win32 differ, the rules must not care.
        place(static_cast<int>(text.size()));
    }
    int caret() const override { return at; }
    void setCaret(int caret) override { place(caret); }
};

class FakeMemo final : public ui::MemoControl, public FakeText {
public:
    std::u16string text() const override { return content; }
    void setText(const std::u16string& text) override
    {
        content = text;
        ++programSets;
        place(0);
    }
    void append(const std::u16string& text) override
    {
        content += text;
        ++programSets;
    }
    int caret() const override { return at; }
    void setCaret(int caret) override { place(caret); }
};

class FakeCheckBox final : public ui::CheckBoxControl {
public:
    bool checked() const override { return on; }
    void setChecked(bool checked) override { on = checked; }
    bool on = false;
};

class FakeScrollBar final : public ui::ScrollBarControl {
public:
    int position() const override { return thumb; }
    void setPosition(int position) override { thumb = position; }
    int thumb = -1;
};

class FakeImgBtn final : public ui::ImgBtnControl {
public:
    void setVisible(bool visible) override { shown = visible; }
    bool shown = true;
};

// Makes the element on a fake it keeps, which the test reaches through control.
template <class Kind, class Fake>
struct OnFake {
    template <class Scheme>
    OnFake(Scheme& scheme, const typename Kind::Settings& settings)
    {
        auto fake = std::make_unique<Fake>();
        control = fake.get();
        element = &scheme.template make<Kind>(std::move(fake), settings);
    }
    Kind* element = nullptr;
    Fake* control = nullptr;
};

} // namespace ui_fakes
