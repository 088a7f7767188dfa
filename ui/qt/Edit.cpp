#include "ui/Edit.h"

#include "ui/qt/EditNative.h"
#include "ui/qt/Style.h"
#include "ui/qt/Surface.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QValidator>
#include <functional>

namespace ui {

namespace {

// Holds the user's changes to the typing limit before the field takes them,
// so that the toolkit's own change notifications never carry a text over the
// limit; lets the program's texts through.
class TypingLimitValidator final : public QValidator {
public:
    TypingLimitValidator(QLineEdit* edit, const THIEdit& rules, const bool& programSetting)
        : QValidator(edit), rules_(rules), programSetting_(programSetting), before_(edit->text())
    {
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    }

    State validate(QString& input, int& caret) const override
    {
        if (programSetting_)
            return Acceptable;
        const std::optional<TypedText> typed =
            rules_.userTyping(before_.toStdU16String(), input.toStdU16String(), caret);
        if (!typed)
            return Invalid;
        input = QString::fromStdU16String(typed->text);
        caret = typed->caret;
        return Acceptable;
    }

private:
    const THIEdit& rules_;
    const bool& programSetting_;
    QString before_;
};

// Reports a user's change once the toolkit has finished with it: the rules,
// and a chain that sets this field's text again, then run after the
// toolkit's own change notifications, not in the middle of them.
class FieldEdit final : public QLineEdit {
public:
    explicit FieldEdit(QWidget* parent) : QLineEdit(parent)
    {
        // textEdited comes for the user's edits only.
        connect(this, &QLineEdit::textEdited, this, [this] {
            if (handling_) {
                edited_ = true;
                return;
            }
            // An edit from outside the handlers below, such as an action of
            // the context menu, which pops up and acts after the menu event
            // has returned.
            QMetaObject::invokeMethod(this, [this] { report(); }, Qt::QueuedConnection);
        });
    }

    void reportTo(std::function<void()> onUserChange) { onUserChange_ = std::move(onUserChange); }

protected:
    void keyPressEvent(QKeyEvent* event) override { reportAfter([&] { QLineEdit::keyPressEvent(event); }); }
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        reportAfter([&] { QLineEdit::inputMethodEvent(event); });
    }
    void dropEvent(QDropEvent* event) override { reportAfter([&] { QLineEdit::dropEvent(event); }); }
    // Pastes the selection with the middle button where the system has one.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        reportAfter([&] { QLineEdit::mouseReleaseEvent(event); });
    }

private:
    template <class Handle>
    void reportAfter(Handle handle)
    {
        edited_ = false;
        {
            QScopedValueRollback inside(handling_, true);
            handle();
        }
        if (std::exchange(edited_, false))
            report();
    }

    void report()
    {
        if (onUserChange_)
            onUserChange_();
    }

    std::function<void()> onUserChange_;
    bool handling_ = false;
    bool edited_ = false;
};

Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

std::unique_ptr<THIEdit::Native> makeField(Surface& parent, const THIEdit::Settings& settings)
{
    auto* edit = new FieldEdit(parent.widget());
    edit->setAlignment(qtAlignment(settings.alignment));
    edit->setFrame(settings.sunkenEdge);
    edit->setFont(qt::fontOf(settings.font));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, qt::colourOf(settings.colour));
    edit->setPalette(palette);
    qt::place(edit, settings.rect);
    return std::make_unique<THIEdit::Native>(edit);
}

} // namespace

THIEdit::THIEdit(Surface& parent, const Settings& settings) : THIEdit(makeField(parent, settings), settings)
{
    auto* edit = static_cast<FieldEdit*>(native().edit.data());
    edit->setValidator(new TypingLimitValidator(edit, *this, native().programSetting));
    edit->reportTo([this] { userEdited(); });
    edit->show();
}

THIEdit::Native& THIEdit::native() const
{
    return static_cast<Native&>(*control_);
}

} // namespace ui
