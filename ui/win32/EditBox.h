#pragma once

#include "ui/UserEdits.h"
#include "ui/win32/Style.h"
#include "ui/win32/Windows.h"

namespace ui::win32 {

// What a field and a memo share as the handler of their EDIT control: the
// control's life, the colours it is drawn in, and the user's edits reported
// to the element, once the control is done with its message.
template <class Element>
struct EditBox : ControlHandler {
    EditBox(HWND edit, Colour colour) : edit(edit), colour_(colour) {}
    ~EditBox() override
    {
        detachHandler(edit);
        if (IsWindow(edit))
            DestroyWindow(edit);
    }
    EditBox(const EditBox&) = delete;
    EditBox& operator=(const EditBox&) = delete;

    // Makes the element the one told of user edits and puts the handler in
    // place on the control.
    void attachTo(Element& element)
    {
        owner = &element;
        attachHandler(edit, this);
        setUpEdit(edit);
    }

    void command(WORD code) override
    {
        if (owner && code == EN_CHANGE)
            changes_.changed();
    }
    void deferred() override { changes_.deferredCame(); }
    HBRUSH colour(HDC dc) override { return textColours(dc, colour_); }

    HWND edit;

protected:
    // WM_SETTEXT and EM_REPLACESEL send EN_CHANGE like a user's edit; the
    // report comes posted, once the control is done with its message.
    UserEdits changes_{[this] {
                           if (owner)
                               owner->userEdited();
                       },
                       [this] { postDeferred(edit); }};

private:
    Element* owner = nullptr; // told of user edits once set
    Colour colour_;
};

} // namespace ui::win32
