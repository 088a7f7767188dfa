#include "convert/CharacterTable.h"

#include <array>
#include <cstdint>
#include <limits>

namespace convert {

namespace {

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Where the next separator starts, or npos; an empty separator is absent.
std::size_t findSeparator(std::string_view text, std::size_t from, std::string_view separator)
{
    return separator.empty() ? std::string_view::npos : text.find(separator, from);
}

// Every find text is one byte: the first row for a byte decides it, and the
// whole replacement is one lookup per byte.
bool allSingleBytes(const std::vector<TableRow>& rows)
{
    for (const TableRow& row : rows)
        if (row.find.size() > 1)
            return false;
    return true;
}

std::string replaceSingleBytes(std::string_view text, const std::vector<TableRow>& rows)
{
    std::array<const std::string*, 256> codeOf{};
    for (const TableRow& row : rows)
        if (row.find.size() == 1 && !codeOf[static_cast<unsigned char>(row.find[0])])
            codeOf[static_cast<unsigned char>(row.find[0])] = &row.code;
    std::string out;
    out.reserve(text.size() * 4);
    for (const char c : text) {
        if (const std::string* code = codeOf[static_cast<unsigned char>(c)])
            out += *code;
        else
            out += c;
    }
    return out;
}

// The general case in one sweep per row over only the positions that start
// with the row's first byte. claim[i] says who owns byte i of the original
// text: free, the start of row k's match (k + 1), or inside a match. Two
// free neighbours are always in the same unreplaced part, because every
// replacement owns at least one byte between the parts it separates.
template <class Index>
std::string replaceGeneral(std::string_view text, const std::vector<TableRow>& rows)
{
    constexpr Index free = 0;
    constexpr Index inside = std::numeric_limits<Index>::max();
    const std::size_t n = text.size();

    // Positions grouped by byte, ascending within each group.
    std::array<std::size_t, 257> groupStart{};
    for (const char c : text)
        ++groupStart[static_cast<unsigned char>(c) + 1];
    for (std::size_t b = 1; b < groupStart.size(); ++b)
        groupStart[b] += groupStart[b - 1];
    std::vector<Index> positions(n);
    {
        std::array<std::size_t, 256> next{};
        std::copy(groupStart.begin(), groupStart.end() - 1, next.begin());
        for (std::size_t i = 0; i < n; ++i)
            positions[next[static_cast<unsigned char>(text[i])]++] = static_cast<Index>(i);
    }

    std::vector<Index> claim(n, free);
    // A byte all of whose positions a one-byte row has taken starts no
    // later match.
    std::array<bool, 256> exhausted{};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string& find = rows[k].find;
        const std::size_t m = find.size();
        if (m == 0 || m > n)
            continue;
        const auto first = static_cast<unsigned char>(find[0]);
        if (exhausted[first])
            continue;
        for (std::size_t g = groupStart[first]; g < groupStart[first + 1]; ++g) {
            const std::size_t p = positions[g];
            if (p + m > n)
                break;
            if (claim[p] != free)
                continue;
            std::size_t j = 1;
            while (j < m && claim[p + j] == free && text[p + j] == find[j])
                ++j;
            if (j < m)
                continue;
            claim[p] = static_cast<Index>(k + 1);
            for (j = 1; j < m; ++j)
                claim[p + j] = inside;
        }
        if (m == 1)
            exhausted[first] = true;
    }

    std::string out;
    out.reserve(n * 4);
    for (std::size_t i = 0; i < n; ++i) {
        const Index owner = claim[i];
        if (owner == free)
            out += text[i];
        else if (owner != inside)
            out += rows[owner - 1].code;
    }
    return out;
}

} // namespace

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
    while (at < rest.size()) {
        const std::string_view find = cut(syntax.findSeparator);
        const std::string_view code = cut(syntax.pairSeparator);
        rows.push_back({trimRowText(find), trimRowText(code)});
    }
    return rows;
}

std::string replaceRows(std::string_view text, const std::vector<TableRow>& rows)
{
    if (allSingleBytes(rows))
        return replaceSingleBytes(text, rows);
    if (text.size() < std::numeric_limits<std::uint32_t>::max()
        && rows.size() < std::numeric_limits<std::uint32_t>::max() - 1)
        return replaceGeneral<std::uint32_t>(text, rows);
    return replaceGeneral<std::uint64_t>(text, rows);
}

std::string convertText(std::string_view text, std::string_view tableText, const TableSyntax& syntax)
{
    return replaceAll(replaceRows(text, parseTable(tableText, syntax)), syntax.lineBreak, "\r\n");
}

} // namespace convert
