/*
 * Converts between the control's UTF-16 text and the Windows-1251 text the program reads, and
 * fires onChange after program changes and user edits alike.
 */
#include "ui/Memo.h"

#include "ui/Text.h"

namespace ui {

THIMemo::THIMemo(std::unique_ptr<MemoControl> control, const Settings& settings) : control_(std::move(control))
{
    control_->setText(withinCp1251(utf16FromUtf8(settings.text)));
}

THIMemo::~THIMemo() = default;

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
    // "a\r\n" reads as "a", but "a\r\n\r\n" stays whole because its last line is empty, and so
    // does a lone "\r\n".
    const std::size_t n = text.size();
    if (n > 2 && text.compare(n - 2, 2, "\r\n") == 0 && text[n - 3] != '\n')
        text.resize(n - 2);
    return text;
}

std::string THIMemo::readText() const
{
    return readRule(cp1251FromUtf16(control_->text()));
}

void THIMemo::clear()
{
    control_->setText({});
    onChange.fire();
}

void THIMemo::appendLine(const std::string& line)
{
    // After "a", adding "b" appends "\nb" and adding an empty line appends "\n\n"; an empty memo
    // gets just "b".
    std::u16string added;
    const std::u16string current = control_->text();
    if (!current.empty() && current.back() != u'\n')
        added += u'\n';
    if (line.empty()) {
        added += u'\n';
    } else {
        added += newLineBreaks(utf16FromCp1251(line));
    }
    control_->append(added);
    onChange.fire();
}

void THIMemo::userEdited()
{
    const std::u16string typed = control_->text();
    if (!allWithinCp1251(typed)) {
        // Converting the text before the caret gives its new position even where the conversion
        // changes the length. The caret is read before setText and restored after it.
        const int caret = control_->caret();
        const auto keptCaret =
            withinCp1251(std::u16string_view(typed).substr(0, static_cast<std::size_t>(caret))).size();
        control_->setText(withinCp1251(typed));
        control_->setCaret(static_cast<int>(keptCaret));
    }
    onChange.fire(readText());
}

} // namespace ui
