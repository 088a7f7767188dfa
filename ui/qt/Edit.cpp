#include "ui/qt/Controls.h"
#include "ui/qt/FontForText.h"
#include "ui/qt/MadeInFont.h"
#include "ui/qt/Makers.h"
#include "ui/qt/ReportAfter.h"
#include "ui/qt/Style.h"

#include <QInputMethodEvent>
#include <QValidator>

namespace ui::qt {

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

// Keeps a field in the font for what it shows (see FontForText.h): its text
// and any text an input method is composing in it.
class FontForShownText final : public QObject {
public:
    FontForShownText(QLineEdit* edit, QFont font) : QObject(edit), edit_(edit), font_(std::move(font))
    {
        fit(edit->text());
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { fit(text); });
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::InputMethod) {
            const auto* input = static_cast<QInputMethodEvent*>(event);
            fit(edit_->text() + input->commitString() + input->preeditString());
        }
        return false;
    }

private:
    void fit(const QString& shown)
    {
        const QFont font = fontForText(font_, shown);
        if (font.styleStrategy() != edit_->font().styleStrategy())
            edit_->setFont(font);
    }

    QLineEdit* edit_;
    QFont font_;
};

} // namespace

void Field::setText(const std::u16string& text)
{
    programSetting = true;
    edit->setText(QString::fromStdU16String(text));
    programSetting = false;
}

std::unique_ptr<EditControl> makeField(QWidget* client, const Rect& place, const THIEdit::Settings& settings,
                                       THIEdit& element)
{
    const QFont font = fontOf(settings.font);
    auto* edit = madeInFont<ReportAfter<QLineEdit>>(client, fontForText(font, {}));
    edit->setAlignment(horizontalAlignment(settings.alignment) | Qt::AlignVCenter);
    edit->setFrame(settings.sunkenEdge);
    new FontForShownText(edit, font);
    edit->setAccessibleName(QString::fromStdString(settings.name));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colourOf(settings.colour));
    edit->setPalette(palette);
    qt::place(edit, place);
    auto field = std::make_unique<Field>(edit);
    edit->setValidator(new TypingLimitValidator(edit, element, field->programSetting));
    // textEdited comes for the user's edits only.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] { edit->edited(); });
    edit->reportTo([&element] { element.userEdited(); });
    edit->show();
    return field;
}

} // namespace ui::qt
