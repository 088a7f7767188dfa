#pragma once

#include "ui/StatusBar.h"
#include "ui/fake/FakeControls.h"
#include "ui/fake/FakeForm.h"
#include "ui/fake/FakeText.h"

// The fake control behind an element made on the fake toolkit, as a test
// reaches it to read it and act on it.
namespace ui::fake {

inline FakeEdit& fakeOf(const THIEdit& element)
{
    return dynamic_cast<FakeEdit&>(element.control());
}
inline FakeMemo& fakeOf(const THIMemo& element)
{
    return dynamic_cast<FakeMemo&>(element.control());
}
inline FakeCheckBox& fakeOf(const THICheckBox& element)
{
    return dynamic_cast<FakeCheckBox&>(element.control());
}
inline FakeScrollBar& fakeOf(const THIScrollBar& element)
{
    return dynamic_cast<FakeScrollBar&>(element.control());
}
inline FakeStatusBar& fakeOf(const THIStatusBar& element)
{
    return dynamic_cast<FakeStatusBar&>(element.control());
}

} // namespace ui::fake
