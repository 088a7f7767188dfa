#pragma once

// The native controls of the Qt realisation, as its tests reach them.
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/ScrollBar.h"
#include "ui/StatusBar.h"
#include "ui/qt/Form.h"
#include "ui/qt/ReportAfter.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

namespace ui::qt {

class Field final : public EditControl {
public:
    explicit Field(QLineEdit* edit) : edit(edit) {}
    ~Field() override { delete edit.data(); }

    std::u16string text() const override { return edit->text().toStdU16String(); }
    // QLineEdit::setText reports textChanged but not textEdited, which is
    // what tells a user's change; the flag lets it past the typing limit.
    void setText(const std::u16string& text) override;
    int caret() const override { return edit->cursorPosition(); }
    void setCaret(int caret) override { edit->setCursorPosition(caret); }

    QPointer<QLineEdit> edit;
    bool programSetting = false;
};

class MemoBox final : public MemoControl {
public:
    explicit MemoBox(ReportAfter<QPlainTextEdit>* edit) : edit(edit) {}
    ~MemoBox() override { delete edit.data(); }

    std::u16string text() const override;
    void setText(const std::u16string& text) override;
    void append(const std::u16string& text) override;
    int caret() const override;
    void setCaret(int caret) override;

    // The program's own changes run through its byProgram().
    QPointer<ReportAfter<QPlainTextEdit>> edit;
};

class Box final : public CheckBoxControl {
public:
    explicit Box(QCheckBox* box) : box(box) {}
    ~Box() override { delete box.data(); }

    bool checked() const override { return box->isChecked(); }
    // setChecked reports toggled, never clicked, which is what tells a click.
    void setChecked(bool on) override { box->setChecked(on); }

    QPointer<QCheckBox> box;
};

class Bar final : public ScrollBarControl {
public:
    explicit Bar(QScrollBar* bar) : bar(bar) {}
    ~Bar() override { delete bar.data(); }

    int position() const override { return bar->value(); }
    // actionTriggered, which tells the user's scrolling, is not reported for it.
    void setPosition(int position) override { bar->setValue(position); }

    QPointer<QScrollBar> bar;
};

class StatusLine final : public StatusBarControl {
public:
    explicit StatusLine(QLabel* label) : label(label) {}
    ~StatusLine() override { delete label.data(); }
    int height() const override { return label->height(); }

    QPointer<QLabel> label;
};

// The widget behind an element made by the Qt toolkit.
inline QLineEdit* widgetOf(const THIEdit& element)
{
    return static_cast<Field&>(element.control()).edit;
}
inline QPlainTextEdit* widgetOf(const THIMemo& element)
{
    return static_cast<MemoBox&>(element.control()).edit;
}
inline QCheckBox* widgetOf(const THICheckBox& element)
{
    return static_cast<Box&>(element.control()).box;
}
inline QScrollBar* widgetOf(const THIScrollBar& element)
{
    return static_cast<Bar&>(element.control()).bar;
}
inline QLabel* widgetOf(const THIStatusBar& element)
{
    return static_cast<StatusLine&>(element.control()).label;
}
// The top-level window, and its client area where the controls stand.
inline QWidget* windowOf(const THIMainForm& form)
{
    return static_cast<Form&>(form.control()).window();
}
inline QWidget* clientOf(const THIMainForm& form)
{
    return static_cast<Form&>(form.control()).client();
}

} // namespace ui::qt
