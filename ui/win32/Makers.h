#pragma once

// The native controls, each made on its surface's window, shown, reporting
// to its element.
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/ScrollBar.h"
#include "ui/Surface.h"

#include <memory>

namespace ui::win32 {

std::unique_ptr<EditControl> makeEdit(const Surface& on, const THIEdit::Settings& settings, THIEdit& element);
std::unique_ptr<MemoControl> makeMemo(const Surface& on, const THIMemo::Settings& settings, THIMemo& element);
std::unique_ptr<CheckBoxControl> makeCheckBox(const Surface& on, const THICheckBox::Settings& settings,
                                              THICheckBox& element);
std::unique_ptr<ScrollBarControl> makeScrollBar(const Surface& on, const THIScrollBar::Settings& settings,
                                                THIScrollBar& element);

} // namespace ui::win32
