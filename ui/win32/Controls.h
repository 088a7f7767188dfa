#pragma once

// The native windows of the Win32 realisation, as its tests reach them.
#include "ui/MainForm.h"
#include "ui/win32/CheckBoxNative.h"
#include "ui/win32/EditNative.h"
#include "ui/win32/Form.h"
#include "ui/win32/MemoNative.h"
#include "ui/win32/ScrollBarNative.h"

namespace ui::win32 {

// The control's window behind an element made by the Win32 toolkit.
inline HWND handleOf(const THIEdit& element)
{
    return static_cast<Field&>(element.control()).edit;
}
inline HWND handleOf(const THIMemo& element)
{
    return static_cast<MemoBox&>(element.control()).edit;
}
inline HWND handleOf(const THICheckBox& element)
{
    return static_cast<Box&>(element.control()).box;
}
inline HWND handleOf(const THIScrollBar& element)
{
    return static_cast<Bar&>(element.control()).bar;
}
// The top-level window, whose client area is the form's surface.
inline HWND handleOf(const THIMainForm& form)
{
    return static_cast<Form&>(form.control()).window();
}

} // namespace ui::win32
