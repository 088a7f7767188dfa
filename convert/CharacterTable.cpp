/*
 * Parses a replacement table and applies it to text. The table's line breaks are normalised, then
 * it is cut into pairs of find text and code, both trimmed. The text is walked piece by piece,
 * each piece giving its row's code or the byte itself, and at the end the table's line-break mark
 * becomes CR LF. Two further functions tell whether, and by which row, single bytes can be looked
 * up directly.
 */
#include "convert/CharacterTable.h"

#include "convert/RowMatching.h"

namespace convert {

namespace {

// Control characters count as blank too. Without the cast, bytes above 127 would be negative where
// char is signed and would be taken for blanks.
bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// Where the next separator starts, or npos; an empty separator is absent.
std::size_t findSeparator(std::string_view text, std::size_t from, std::string_view separator)
{
    return separator.empty() ? std::string_view::npos : text.find(separator, from);
}

} // namespace

// Goes from left to right once and never searches inserted text again, so it ends even when the
// replacement contains the find text.
std::string replaceAll(std::string_view text, std::string_view find, std::string_view replacement)
{
    if (find.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, from)) {
        out.append(text, from, at - from);
        out += replacement;
        from = at + find.size();
    }
    out.append(text, from);
    return out;
}

std::string trimRowText(std::string_view raw)
{
    if (!raw.empty() && raw.back() == '\\')
        raw.remove_suffix(1);
    else
        while (!raw.empty() && isBlank(raw.back()))
            raw.remove_suffix(1);
    if (raw.empty())
        return {};
    if (raw.front() == '\\')
        raw.remove_prefix(1);
    else
        while (!raw.empty() && isBlank(raw.front()))
            raw.remove_prefix(1);
    return std::string(raw);
}

std::vector<TableRow> parseTable(std::string_view tableText, const TableSyntax& syntax)
{
    // A line break right after a pair separator is dropped, so each pair can stand on its own
    // line. This has to happen before the next step, which would turn that break into
    // syntax.lineBreak.
    const std::string joined = syntax.pairSeparator.empty()
        ? std::string(tableText)
        : replaceAll(tableText, syntax.pairSeparator + "\r\n", syntax.pairSeparator);
    const std::string text = replaceAll(joined, "\r\n", syntax.lineBreak);

    std::vector<TableRow> rows;
    const std::string_view rest(text);
    std::size_t at = 0;
    // Cuts rest at the next separator from at: the piece before it, with at
    // moved past the separator, or the whole remainder.
    auto cut = [&](std::string_view separator) {
        const std::size_t end = findSeparator(rest, at, separator);
        std::string_view piece;
        if (end == std::string_view::npos) {
            piece = rest.substr(at);
            at = rest.size();
        } else {
            piece = rest.substr(at, end - at);
            at = end + separator.size();
        }
        return piece;
    };
    // With "=" and "," as separators, "1=$06,2=$5B" gives the rows 1, $06 and 2, $5B. If the find
    // separator is missing, the whole remainder becomes a find text with an empty code.
    while (at < rest.size()) {
        const std::string_view find = cut(syntax.findSeparator);
        const std::string_view code = cut(syntax.pairSeparator);
        rows.push_back({trimRowText(find), trimRowText(code)});
    }
    return rows;
}

bool allFindTextsAreSingleBytes(const std::vector<TableRow>& rows)
{
    for (const TableRow& row : rows)
        if (row.find.size() > 1)
            return false;
    return true;
}

// Maps a byte to the index of its first row, or to -1. Empty and longer find texts are skipped.
std::array<std::int32_t, 256> firstRowOfEachByte(const std::vector<TableRow>& rows)
{
    std::array<std::int32_t, 256> rowOf;
    rowOf.fill(-1);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string& find = rows[k].find;
        if (find.size() == 1 && rowOf[static_cast<unsigned char>(find[0])] < 0)
            rowOf[static_cast<unsigned char>(find[0])] = static_cast<std::int32_t>(k);
    }
    return rowOf;
}

std::string replaceRows(std::string_view text, const std::vector<TableRow>& rows)
{
    std::string out;
    // Four bytes per input byte is the length of a code such as "$06,"; longer codes only make the
    // string grow.
    out.reserve(text.size() * 4);
    visitPieces(text, rows, [&](std::size_t start, std::size_t, std::size_t row) {
        if (row == keptByte)
            out += text[start];
        else
            out += rows[row].code;
    });
    return out;
}

std::string convertText(std::string_view text, std::string_view tableText, const TableSyntax& syntax)
{
    return replaceAll(replaceRows(text, parseTable(tableText, syntax)), syntax.lineBreak, "\r\n");
}

} // namespace convert
