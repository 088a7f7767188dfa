#include "ui/Memo.h"

#include "ui/qt/MemoNative.h"
#include "ui/qt/Style.h"
#include "ui/qt/Surface.h"

#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

namespace ui {

namespace {

std::unique_ptr<THIMemo::Native> makeMemo(Surface& parent, const THIMemo::Settings& settings)
{
    auto* edit = new QPlainTextEdit(parent.widget());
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
    return std::make_unique<THIMemo::Native>(edit);
}

} // namespace

// What the document holds, its paragraph and line separators turned into
// "\n", one for one. Not its plain text, which also turns every no-break
// space into a space.
std::u16string THIMemo::Native::text() const
{
    std::u16string raw = edit->document()->toRawText().toStdU16String();
    for (char16_t& c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return raw;
}

void THIMemo::Native::setText(const std::u16string& text)
{
    QScopedValueRollback guard(programEdit, true);
    edit->setPlainText(QString::fromStdU16String(text));
}

void THIMemo::Native::append(const std::u16string& text)
{
    QScopedValueRollback guard(programEdit, true);
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString::fromStdU16String(text));
}

int THIMemo::Native::caret() const
{
    return edit->textCursor().position();
}

void THIMemo::Native::setCaret(int caret)
{
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(caret);
    edit->setTextCursor(cursor);
}

THIMemo::THIMemo(Surface& parent, const Settings& settings) : THIMemo(makeMemo(parent, settings), settings)
{
    QPlainTextEdit* edit = native().edit;
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
        if (!native().programEdit)
            userEdited();
    });
    edit->show();
}

THIMemo::Native& THIMemo::native() const
{
    return static_cast<Native&>(*control_);
}

} // namespace ui
