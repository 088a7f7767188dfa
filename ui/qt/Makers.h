#pragma once

// The native controls, each made on a client area at a place of it, shown,
// reporting to its element.
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/ScrollBar.h"

#include <QWidget>
#include <memory>

namespace ui::qt {

std::unique_ptr<EditControl> makeField(QWidget* client, const Rect& place, const THIEdit::Settings& settings,
                                       THIEdit& element);
std::unique_ptr<MemoControl> makeMemo(QWidget* client, const Rect& place, const THIMemo::Settings& settings,
                                      THIMemo& element);
std::unique_ptr<CheckBoxControl> makeCheckBox(QWidget* client, const Rect& place, const THICheckBox::Settings& settings,
                                              THICheckBox& element);
std::unique_ptr<ScrollBarControl> makeScrollBar(QWidget* client, const Rect& place,
                                                const THIScrollBar::Settings& settings, THIScrollBar& element);

} // namespace ui::qt
