#pragma once

#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/web/Dom.h"

#include <memory>

// The native controls of the page: an input for a field, a textarea for a
// memo, a check box in its label. Each reports the user's changes from the
// DOM's input and change events, which come after the control has applied
// the change; the program's own settings of value and checked raise no
// event.
namespace ui::web {

class PageForm;

std::unique_ptr<EditControl> makeField(val& parent, const Rect& place, const THIEdit::Settings& settings,
                                       THIEdit& element);
// The memo's edge is drawn on the form's canvas.
std::unique_ptr<MemoControl> makeMemo(PageForm& form, const Rect& place, const THIMemo::Settings& settings,
                                      THIMemo& element);
std::unique_ptr<CheckBoxControl> makeCheckBox(val& parent, const Rect& place, const THICheckBox::Settings& settings,
                                              THICheckBox& element);

} // namespace ui::web
