/*
 * Makes the multi-line text field and reads and changes its text and caret. The program's changes
 * go through byProgram(), the user's reach the element through edited() and the reportTo()
 * callback. Caret positions count UTF-16 units and match indexes into text().
 */
#include "ui/qt/Controls.h"
#include "ui/qt/MadeInFont.h"
#include "ui/qt/Makers.h"
#include "ui/qt/ReportAfter.h"
#include "ui/qt/Style.h"

#include <QTextCursor>
#include <QTextDocument>

namespace ui::qt {

// What the document holds, its paragraph and line separators turned into
// "\n", one for one. Not its plain text, which also turns every no-break
// space into a space.
std::u16string MemoBox::text() const
{
    // Swapping one unit for one keeps the length: in "ab", a break and "c", caret 3 stands before
    // "c" both here and in the document.
    std::u16string raw = edit->document()->toRawText().toStdU16String();
    for (char16_t& c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return raw;
}

void MemoBox::setText(const std::u16string& text)
{
    edit->byProgram([&] { edit->setPlainText(QString::fromStdU16String(text)); });
}

void MemoBox::append(const std::u16string& text)
{
    edit->byProgram([&] {
        // A cursor of its own leaves a caret or selection further up where it is; a caret already
        // at the end moves along with the new text.
        QTextCursor cursor(edit->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QString::fromStdU16String(text));
    });
}

int MemoBox::caret() const
{
    return edit->textCursor().position();
}

void MemoBox::setCaret(int caret)
{
    QTextCursor cursor = edit->textCursor();
    // Drops any selection. Qt refuses a position outside the document, and the caret then stays
    // where it was.
    cursor.setPosition(caret);
    // textCursor() gave a copy, so the move takes effect only when it is set back.
    edit->setTextCursor(cursor);
}

std::unique_ptr<MemoControl> makeMemo(QWidget* client, const Rect& place, const THIMemo::Settings& settings,
                                      THIMemo& element)
{
    const QFont font = fontOf(settings.font);
    auto* edit = madeInFont<ReportAfter<QPlainTextEdit>>(client, font);
    edit->setFont(font);
    edit->setAccessibleName(QString::fromStdString(settings.name));
    edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of typing a tab character.
    edit->setTabChangesFocus(true);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, colourOf(settings.colour));
    // The selection stays visible when the memo loses the focus.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    edit->setPalette(palette);
    qt::place(edit, place);
    auto memo = std::make_unique<MemoBox>(edit);
    // textChanged comes for the program's changes as well, unlike a line edit's textEdited, which
    // is why setText and append need byProgram().
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit] { edit->edited(); });
    edit->reportTo([&element] { element.userEdited(); });
    edit->show();
    return memo;
}

} // namespace ui::qt
