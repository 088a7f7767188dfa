#pragma once

#include "ui/CheckBox.h"

#include <QCheckBox>
#include <QPointer>

namespace ui {

struct THICheckBox::Native final : CheckBoxControl {
    explicit Native(QCheckBox* box) : box(box) {}
    ~Native() override { delete box.data(); }

    bool checked() const override { return box->isChecked(); }
    // setChecked reports toggled, never clicked, which is what tells a click.
    void setChecked(bool on) override { box->setChecked(on); }

    QPointer<QCheckBox> box;
};

} // namespace ui
