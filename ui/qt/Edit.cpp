#include "ui/qt/Controls.h"
#include "ui/qt/MadeInFont.h"
#include "ui/qt/Makers.h"
#include "ui/qt/ReportAfter.h"
#include "ui/qt/Style.h"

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
    auto* edit = madeInFont<ReportAfter<QLineEdit>>(client, font);
    edit->setAlignment(horizontalAlignment(settings.alignment) | Qt::AlignVCenter);
    edit->setFrame(settings.sunkenEdge);
    edit->setFont(font);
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
