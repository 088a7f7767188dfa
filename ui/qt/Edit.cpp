#include "ui/Edit.h"

#include "ui/NumberEntry.h"
#include "ui/qt/EditNative.h"
#include "ui/qt/Style.h"
#include "ui/qt/Surface.h"
#include "ui/qt/Text.h"
#include "ui/qt/TypingLimit.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QValidator>
#include <functional>

namespace ui {

namespace qt {

// Holds the user to the typing limit; lets the program's own text through.
class TypingLimitValidator final : public QValidator {
public:
    TypingLimitValidator(QLineEdit* edit, int limit) : QValidator(edit), limit_(limit), before_(edit->text())
    {
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    }

    State validate(QString& input, int& caret) const override
    {
        if (programSetting || limit_ <= 0)
            return Acceptable;
        const std::optional<TypedText> typed = limitTyping(before_, input, caret, limit_);
        if (!typed)
            return Invalid;
        input = typed->text;
        caret = typed->caret;
        return Acceptable;
    }

    bool programSetting = false;

private:
    int limit_;
    QString before_;
};

namespace {

// Reports a user's change once the toolkit has finished with it: a chain
// that sets this field's text again then runs after the toolkit's own change
// notifications, not in the middle of them.
class FieldEdit final : public QLineEdit {
public:
    FieldEdit(QWidget* parent, std::function<void()> onUserChange)
        : QLineEdit(parent), onUserChange_(std::move(onUserChange))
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
            QMetaObject::invokeMethod(this, [this] { onUserChange_(); }, Qt::QueuedConnection);
        });
    }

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

// Sets the text as the program does: no report, the caret where the user
// left it.
void setProgramText(THIEdit::Native& native, const QString& text)
{
    native.programSetting = native.limit->programSetting = true;
    native.edit->setText(text);
    native.edit->setCursorPosition(std::min(native.userCaret, static_cast<int>(text.size())));
    native.programSetting = native.limit->programSetting = false;
}

} // namespace

} // namespace qt

THIEdit::THIEdit(Surface& parent, const Settings& settings) : native_(std::make_unique<Native>())
{
    auto* edit = new qt::FieldEdit(parent.widget(), [this] { userChanged(); });
    native_->edit = edit;
    native_->mode = settings.mode;
    edit->setText(QString::fromStdString(settings.text));
    native_->userCaret = edit->cursorPosition();
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [this](int, int caret) {
        if (!native_->programSetting)
            native_->userCaret = caret;
    });
    native_->limit = new qt::TypingLimitValidator(edit, settings.typingLimit);
    edit->setValidator(native_->limit);
    edit->setAlignment(qt::qtAlignment(settings.alignment));
    edit->setFrame(settings.sunkenEdge);
    edit->setFont(qt::fontOf(settings.font));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, qt::colourOf(settings.colour));
    edit->setPalette(palette);
    qt::place(edit, settings.rect);
    edit->show();
}

THIEdit::~THIEdit()
{
    delete native_->edit.data();
}

void THIEdit::setText(const std::string& text)
{
    // A text control ends its text at the first NUL, so code 0 empties it.
    const std::string shown = text.substr(0, text.find('\0'));
    qt::setProgramText(*native_, qt::fromCp1251(shown));
}

void THIEdit::userChanged()
{
    QLineEdit* edit = native_->edit;
    const QString text = edit->text();
    if (native_->mode == Mode::Text) {
        onChange.fire(rt::TData(qt::toCp1251(text)));
        return;
    }
    const NumberEntry entry = readNumberEntry(qt::toCp1251(text));
    switch (entry.kind) {
    case NumberEntry::Kind::Accepted:
        native_->lastAccepted = text;
        native_->lastAcceptedCaret = edit->cursorPosition();
        onChange.fire(rt::TData(entry.value));
        break;
    case NumberEntry::Kind::Unfinished:
        if (text.isEmpty()) {
            qt::setProgramText(*native_, QStringLiteral("0"));
            native_->lastAccepted = edit->text();
            native_->lastAcceptedCaret = edit->cursorPosition();
        }
        break;
    case NumberEntry::Kind::Rejected:
        native_->userCaret = native_->lastAcceptedCaret;
        qt::setProgramText(*native_, native_->lastAccepted);
        break;
    }
}

} // namespace ui
