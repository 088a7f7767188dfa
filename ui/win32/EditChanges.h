#pragma once

#include "ui/win32/Windows.h"

#include <utility>

namespace ui::win32 {

// When the rules of a field or a memo hear that its EDIT control changed.
// WM_SETTEXT and EM_REPLACESEL report EN_CHANGE like a user's edit, so the
// program's own changes are run through byProgram() and not reported. A
// user's edit is reported once the control is done with the message it is
// handling (postDeferred()), once however many EN_CHANGE it sent meanwhile.
class EditChanges {
public:
    template <class Change>
    void byProgram(Change&& change)
    {
        const bool outer = std::exchange(byProgram_, true);
        change();
        byProgram_ = outer;
    }

    // The control's WM_COMMAND notification.
    void noticed(HWND edit, WORD code)
    {
        if (code != EN_CHANGE || byProgram_ || pending_)
            return;
        pending_ = true;
        postDeferred(edit);
    }

    // The deferred report has come.
    void reported() { pending_ = false; }

private:
    bool byProgram_ = false;
    bool pending_ = false;
};

} // namespace ui::win32
