#include "ui/Memo.h"

#include "ui/qt/MemoNative.h"
#include "ui/qt/Style.h"
#include "ui/qt/Surface.h"
#include "ui/qt/Text.h"

#include "runtime/Cp1251.h"

#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace ui {

namespace {

// A scan, not a round trip: it runs on every keystroke. A surrogate is never
// in the code page, so a character beyond the first plane fails too.
bool allWithinCp1251(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return rt::hasCp1251(c.unicode()); });
}

// What the memo holds, its line breaks as "\n". Not its plain text, which
// also turns every no-break space into a space.
QString heldText(const QPlainTextEdit* edit)
{
    return qt::withLineBreaks(edit->document()->toRawText());
}

} // namespace

THIMemo::THIMemo(Surface& parent, const Settings& settings)
    : native_(std::make_unique<Native>(Native{new QPlainTextEdit(parent.widget())}))
{
    QPlainTextEdit* edit = native_->edit;
    edit->setFont(qt::fontOf(settings.font));
    edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setTabChangesFocus(true);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, qt::colourOf(settings.colour));
    // The selection stays visible when the memo loses the focus.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    edit->setPalette(palette);
    qt::place(edit, settings.rect);
    {
        QScopedValueRollback guard(native_->programEdit, true);
        edit->setPlainText(qt::withinCp1251(QString::fromStdString(settings.text)));
    }
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
        if (!native_->programEdit)
            userEdited();
    });
    edit->show();
}

THIMemo::~THIMemo()
{
    delete native_->edit;
}

std::string THIMemo::readRule(std::string plain)
{
    std::string text;
    text.reserve(plain.size() + plain.size() / 16);
    for (char c : plain) {
        if (c == '\n')
            text += "\r\n";
        else
            text += c;
    }
    const std::size_t n = text.size();
    if (n > 2 && text.compare(n - 2, 2, "\r\n") == 0 && text[n - 3] != '\n')
        text.resize(n - 2);
    return text;
}

std::string THIMemo::readText() const
{
    return readRule(qt::toCp1251(heldText(native_->edit)));
}

void THIMemo::clear()
{
    {
        QScopedValueRollback guard(native_->programEdit, true);
        native_->edit->clear();
    }
    onChange.fire();
}

void THIMemo::appendLine(const std::string& line)
{
    QPlainTextEdit* edit = native_->edit;
    QString added;
    const QString current = heldText(edit);
    if (!current.isEmpty() && !current.endsWith(QLatin1Char('\n')))
        added += QLatin1Char('\n');
    if (line.empty()) {
        added += QLatin1Char('\n');
    } else {
        // The memo keeps line breaks as "\n"; a CR LF, or a lone CR, is one.
        QString converted = qt::fromCp1251(line);
        converted.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        converted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        added += converted;
    }
    {
        QScopedValueRollback guard(native_->programEdit, true);
        QTextCursor cursor(edit->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(added);
    }
    onChange.fire();
}

void THIMemo::userEdited()
{
    QPlainTextEdit* edit = native_->edit;
    const QString typed = heldText(edit);
    if (!allWithinCp1251(typed)) {
        const int caret = edit->textCursor().position();
        const int keptCaret = static_cast<int>(qt::withinCp1251(typed.left(caret)).size());
        QScopedValueRollback guard(native_->programEdit, true);
        edit->setPlainText(qt::withinCp1251(typed));
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(keptCaret);
        edit->setTextCursor(cursor);
    }
    onChange.fire(readText());
}

} // namespace ui
