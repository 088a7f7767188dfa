/*
 * Predicts what the window must show by keeping one pattern and one mask and deriving the field
 * texts from them. A field edit goes through userEdited() to enter(), which either changes the
 * pattern and drops the kept texts or reports a repeat, in which case the edited field keeps what
 * was typed. expectedText() then looks at the kept text first and at the code second.
 * expectedCodeMemoRead() gives text in the form that expectedCells() takes. The event methods of
 * WindowModel must be called in the order of the events, because codeMemoChanged() copies the
 * polarity of that moment.
 */
#include "WindowModel.h"
#include "SessionText.h"

#include "convert/CharacterTable.h"
#include "convert/Resources.h"
#include "runtime/CodeText.h"
#include "runtime/Cp1251.h"
#include "ui/Text.h"

#include <algorithm>
#include <vector>

namespace random_input {

namespace {

char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int digitOf(char c, int base)
{
    // Callers take a negative result as "not a digit of this base".
    return rt::digitValue(c, static_cast<unsigned>(base));
}

// The value of the leading digits of the base; 0 when there are none.
std::int64_t leadingDigits(std::string_view text, int base)
{
    std::int64_t value = 0;
    for (char c : text) {
        const int digit = digitOf(c, base);
        if (digit < 0)
            break;
        value = value * base + digit;
    }
    return value;
}

// Every character a digit of the base, and at least one.
std::optional<std::int64_t> allDigits(std::string_view text, int base)
{
    if (text.empty())
        return std::nullopt;
    for (char c : text)
        if (digitOf(c, base) < 0)
            return std::nullopt;
    return leadingDigits(text, base);
}

std::optional<std::int64_t> parseNumber(std::string_view text)
{
    if (text.starts_with('$'))
        return allDigits(text.substr(1), 16);
    if (text.starts_with('+'))
        return allDigits(text.substr(1), 10);
    if (text.starts_with('-')) {
        const auto value = allDigits(text.substr(1), 10);
        // A lone minus has no digits after it, so it gives nothing rather than 0.
        return value ? std::optional(-*value) : std::nullopt;
    }
    if (text.size() >= 2 && text[0] == '0' && lowered(text[1]) == 'x')
        return allDigits(text.substr(2), 16);
    return allDigits(text, 10);
}

} // namespace

DecEntry readDecEntry(std::string_view text)
{
    if (const auto value = parseNumber(text))
        return {DecEntry::Kind::Accepted, *value};
    // An entry is unfinished when one more digit would make it a number: "", "-", "$" and "0x"
    // pass with a 0 appended, while "12a" still fails.
    if (parseNumber(std::string(text) + '0'))
        return {DecEntry::Kind::Unfinished};
    return {DecEntry::Kind::Rejected};
}

namespace {

std::u16string inBase(int code, int base)
{
    std::u16string digits;
    // The body runs before the test so that code 0 gives "0" and not an empty text. Code 6 in base
    // 2 puts 0, 1 and 1 in front in turn: "110".
    do {
        digits.insert(digits.begin(), u"0123456789ABCDEF"[code % base]);
        code /= base;
    } while (code > 0);
    return digits;
}

} // namespace

std::u16string EditorModel::expectedText(int field) const
{
    if (kept_[field])
        return *kept_[field];
    const int code = shownCode();
    switch (field) {
    case Char:
        // Code 0 has no character to show, so the Char field is empty.
        return code == 0 ? std::u16string() : std::u16string(1, static_cast<char16_t>(rt::unicodeOfCp1251(code)));
    case Dec:
        return inBase(code, 10);
    case Hex:
        return inBase(code, 16);
    case Bin:
        return inBase(code, 2);
    }
    return {};
}

void EditorModel::setMask(int mask)
{
    mask_ = mask;
    kept_ = {};
}

void EditorModel::toggleBit(int bit)
{
    // The bit flips in the lit pattern, not in the shown code, so a click means the same under
    // either mask.
    pattern_ ^= 1 << bit;
    kept_ = {};
}

bool EditorModel::enter(std::int64_t entry)
{
    const std::int64_t pattern = entry ^ mask_;
    // The comparison comes before the cut to eight bits. With pattern 7 and mask 0, an entry of
    // 263 differs from 7, so the fields are rewritten and Dec reads "7", although 263 & 0xFF is 7
    // again. An entry of "007" equals the pattern and stays as typed.
    if (pattern == pattern_)
        return false;
    // Taken in full, then settled on its low eight bits; every field is rewritten.
    pattern_ = static_cast<int>(pattern & 0xFF);
    kept_ = {};
    return true;
}

void EditorModel::userEdited(int field, const std::u16string& text, int caret)
{
    const std::string bytes = ui::cp1251FromUtf16(text);
    lastEdit_ = Edit{field, caret, false};
    switch (field) {
    case Char:
        if (!enter(bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0])))
            kept_[Char] = text;
        break;
    case Hex:
        if (!enter(leadingDigits(bytes, 16)))
            kept_[Hex] = text;
        break;
    case Bin:
        if (!enter(leadingDigits(bytes, 2)))
            kept_[Bin] = text;
        break;
    case Dec: {
        const DecEntry entry = readDecEntry(bytes);
        switch (entry.kind) {
        case DecEntry::Kind::Accepted:
            // Recorded before enter() runs, whatever its result, since a later rejected entry goes
            // back to the text as typed.
            lastAcceptedDec_ = text;
            lastAcceptedDecCaret_ = caret;
            if (!enter(entry.value))
                kept_[Dec] = text;
            break;
        case DecEntry::Kind::Unfinished:
            // An emptied field turns into "0" and that counts as accepted, but the pattern stays
            // as it was. Other unfinished texts, such as "-", are only kept.
            if (text.empty()) {
                lastAcceptedDec_ = u"0";
                lastAcceptedDecCaret_ = 0;
            }
            kept_[Dec] = text.empty() ? u"0" : text;
            break;
        case DecEntry::Kind::Rejected:
            kept_[Dec] = lastAcceptedDec_;
            lastEdit_->rejected = true;
            break;
        }
        break;
    }
    }
}

std::optional<std::pair<int, int>> EditorModel::takeEditedCaret()
{
    if (!lastEdit_)
        return std::nullopt;
    const Edit edit = *std::exchange(lastEdit_, std::nullopt);
    // A rejected entry puts back the older text, so the caret goes with that text and not with the
    // edit.
    if (edit.rejected)
        return std::pair(edit.field, lastAcceptedDecCaret_);
    // The shown text can be shorter than the typed one: "263" with the caret at 3 becomes "7", and
    // the caret ends at 1.
    return std::pair(edit.field, std::min(edit.caret, static_cast<int>(expectedText(edit.field).size())));
}

void EditorModel::scrolled(int position)
{
    enter(position);
}

bool withinCp1251(const std::u16string& text)
{
    for (char32_t c : codePoints(text))
        if (!rt::hasCp1251(c))
            return false;
    return true;
}

std::string memoRead(std::string_view text)
{
    // Lines end at a CR, which takes a following LF with it; a break at the
    // very end starts no further line.
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines.push_back(std::exchange(line, {}));
            open = false;
            // Steps over the LF of a CR LF pair; an LF without a CR before it stays inside its
            // line.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
            open = true;
        }
    }
    if (open)
        lines.push_back(line);
    std::string read;
    for (const std::string& l : lines)
        read += l + "\r\n";
    // The break after a non-empty last line is dropped, but an empty last line keeps its own:
    // "a\r\n" reads as "a", while "a\r\n\r\n" reads back whole.
    if (!lines.empty() && !lines.back().empty())
        read.resize(read.size() - 2);
    return read;
}

std::string windowsText(const std::u16string& plainText)
{
    std::string text;
    for (char c : ui::cp1251FromUtf16(plainText)) {
        if (c == '\n')
            text += "\r\n";
        else
            text += c;
    }
    return text;
}

std::string expectedCodeMemoRead(const std::string& inputRead, std::optional<bool> anode)
{
    const std::string table = anode ? resources::resourceText(*anode ? "Str2" : "Str1") : std::string();
    const std::string code = convert::convertText(inputRead, table);
    // Cleared, then the code text appended: an empty one appends a line break.
    return memoRead(code.empty() ? std::string("\r\n") : code);
}

std::array<int, 16> expectedCells(const std::string& codeMemoRead, const std::string& pad, int mask)
{
    std::string text = codeMemoRead;
    const std::string fill = pad.empty() ? std::string(" ") : pad;
    // The last cell reads characters 61 and 62 counted from 0, so 63 characters are just enough
    // for all sixteen. Whole pad groups may overshoot, hence the cut below, which leaves a longer
    // memo text alone.
    while (text.size() < 63)
        text += fill;
    if (codeMemoRead.size() < 63)
        text.resize(63);
    std::array<int, 16> cells{};
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const std::size_t at = 1 + 4 * k; // characters 2 + 4k and 3 + 4k, counted from 1
        const std::string pick = at < text.size() ? text.substr(at, 2) : std::string();
        // Text that does not start with a hex digit counts as 0 before the mask. With mask 255,
        // "F9" gives 06.
        cells[k] = static_cast<int>((leadingDigits(pick, 16) ^ mask) & 0xFF);
    }
    return cells;
}

void WindowModel::anodeClicked()
{
    anodeBoxChecked = !anodeBoxChecked;
    anode = anodeBoxChecked;
    editor.setMask(anodeBoxChecked ? 255 : 0);
    reconvertPending = true;
}

void WindowModel::anodeReset()
{
    anodeBoxChecked = false;
    anode = false;
    editor.setMask(0);
}

void WindowModel::conversionRan()
{
    converted = true;
    handEdited = false;
    conversionPolarity = anode;
}

void WindowModel::codeMemoChanged()
{
    // Pad and mask are copied here, so a later click on the box leaves the expected cells alone
    // until the code memo changes again.
    split = true;
    splitPad = anode ? (*anode ? "$FF," : "$00,") : "";
    splitMask = anode && *anode ? 255 : 0;
}

} // namespace random_input
