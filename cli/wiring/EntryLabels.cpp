/*
 * Turns the words around a table's codes into character labels, in two stages that share each
 * entry's label and labelSource. While the table is read, the first source to label an entry wins,
 * and a number is parked above numberLabelBase. Once all entries are known, comments are matched
 * to codes line by line by their offsets in the text, the parked numbers are resolved together,
 * and doubtful letters are dropped. The comment matching then runs a second time, for the entries
 * that lost their label in between.
 */
#include "cli/wiring/EntryLabels.h"

#include <algorithm>
#include <bit>

namespace codes::wiring {

void sayCharacter(TableEntry& entry, SaidCharacter said, LabelSource source)
{
    if (entry.labelSource != LabelSource::none || said.character < 0 || said.character > 255)
        return;
    entry.label = said.character;
    entry.labelSource = source;
    entry.withPoint = said.withPoint;
}

void sayNumber(TableEntry& entry, std::uint64_t number, LabelSource source)
{
    if (entry.labelSource != LabelSource::none)
        return;
    // The cap keeps the sum within int and a huge number out of both ranges tested later: 0x12345
    // is held as 0x1FFFF and read back as 65535, neither a digit nor ASCII.
    entry.label = numberLabelBase + static_cast<int>(std::min<std::uint64_t>(number, 0xFFFF));
    entry.labelSource = source;
    entry.withPoint = false;
}

namespace {

// Resetting the source matters as much as the label: sayCharacter and sayNumber refuse an entry
// whose source is not none.
void clear(TableEntry& entry)
{
    entry.label = -1;
    entry.labelSource = LabelSource::none;
    entry.withPoint = false;
}

// A half-open range of offsets into the text; index leads back to the entry and is unused for
// comments.
struct Span {
    std::size_t begin, end, line, index;
};

void commentLabels(std::vector<TableEntry>& entries, const std::vector<Comment>& comments, std::string_view text,
                   const std::vector<std::size_t>& lineStarts)
{
    std::vector<Span> codes;
    codes.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TableEntry& e = entries[i];
        // Lines count from 1, so 0 would wrap around in the subtraction below.
        if (e.line == 0 || e.line > lineStarts.size())
            continue;
        const std::size_t begin = lineStarts[e.line - 1] + e.column - 1;
        codes.push_back({begin, begin + e.written.size(), e.line, i});
    }
    // Offset order puts the codes of one line side by side, which the runs below rely on.
    std::sort(codes.begin(), codes.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    std::vector<Span> notes;
    for (const Comment& c : comments)
        if (c.oneLine)
            notes.push_back({c.begin, c.end, c.line, 0});
    std::sort(notes.begin(), notes.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });

    std::size_t e = 0, n = 0;
    while (e < codes.size() && n < notes.size()) {
        // The lower line has at least one code or comment, so every round moves forward; a line
        // with only one kind has a zero count and labels nothing.
        const std::size_t line = std::min(codes[e].line, notes[n].line);
        std::size_t eEnd = e, nEnd = n;
        while (eEnd < codes.size() && codes[eEnd].line == line)
            ++eEnd;
        while (nEnd < notes.size() && notes[nEnd].line == line)
            ++nEnd;
        const std::size_t codeCount = eEnd - e, noteCount = nEnd - n;
        // A number labelling an arm or a key is only taken for a digit: the
        // comment beside the code names its character outright.
        const auto say = [&](std::size_t code, SaidCharacter said) {
            TableEntry& entry = entries[codes[code].index];
            // A comment that names no character leaves the number in place.
            if (entry.label >= numberLabelBase && said.character >= 0)
                clear(entry);
            sayCharacter(entry, said, LabelSource::comment);
        };
        const auto textOf = [&](std::size_t note) {
            return text.substr(notes[note].begin, notes[note].end - notes[note].begin);
        };
        if (codeCount > 0 && noteCount == codeCount) {
            bool after = true, before = true;
            for (std::size_t i = 0; i < codeCount; ++i) {
                const Span& code = codes[e + i];
                const Span& note = notes[n + i];
                after = after && code.end <= note.begin && (i + 1 == codeCount || note.end <= codes[e + i + 1].begin);
                before = before && note.end <= code.begin && (i == 0 || codes[e + i - 1].end <= note.begin);
            }
            if (after || before)
                for (std::size_t i = 0; i < codeCount; ++i)
                    say(e + i, characterOfComment(textOf(n + i)));
        } else if (codeCount > 1 && noteCount == 1 && codes[eEnd - 1].end <= notes[n].begin) {
            const std::vector<SaidCharacter> said = charactersOfText(textOf(n));
            // With one character too many or too few, none can be tied to its code.
            if (said.size() == codeCount)
                for (std::size_t i = 0; i < codeCount; ++i)
                    say(e + i, said[i]);
        }
        e = eEnd;
        n = nEnd;
    }
}

} // namespace

void finishLabels(std::vector<TableEntry>& entries, const std::vector<Comment>& comments, std::string_view text,
                  const std::vector<std::size_t>& lineStarts)
{
    if (entries.empty())
        return;
    // Runs before the numbers are judged, so one replaced by a comment no longer sways the ranges.
    commentLabels(entries, comments, text, lineStarts);
    // A number stands for a hexadecimal digit only where every number the
    // table labels with is one, and for the ASCII character of its value
    // where every one is printable (8'h30:, case 0x41:): no table indexes
    // its digits from 32.
    bool digits = true, ascii = true;
    for (const TableEntry& e : entries) {
        if (e.label < numberLabelBase)
            continue;
        const int number = e.label - numberLabelBase;
        digits = digits && number <= 15;
        ascii = ascii && number >= 32 && number <= 126;
    }
    // Numbers 0 to 9 become digits and 48 to 57 ASCII, but 7 beside 48 fits neither range and both
    // are cleared.
    for (TableEntry& e : entries) {
        if (e.label >= numberLabelBase) {
            if (digits)
                e.label = hexDigitCharacter(static_cast<unsigned>(e.label - numberLabelBase));
            else if (ascii)
                e.label -= numberLabelBase;
            else
                clear(e);
        }
        const bool letter = (e.label >= 'A' && e.label <= 'Z') || (e.label >= 'a' && e.label <= 'z');
        if (letter && (e.labelSource == LabelSource::name || e.labelSource == LabelSource::enumMember)
            && std::popcount(e.value) == 1)
            clear(e);
    }
    // The comment beside a code whose name said a segment's letter.
    commentLabels(entries, comments, text, lineStarts);
}

} // namespace codes::wiring
