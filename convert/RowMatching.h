#pragma once

#include "convert/CharacterTable.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace convert {

// What the replacement rule makes of a text, piece by piece. Shared by the
// conversion element and the command-line converter, which needs to know
// which row produced each code.

inline constexpr std::size_t keptByte = std::numeric_limits<std::size_t>::max();

// Every find text is one byte (or empty, which never matches).
bool allFindTextsAreSingleBytes(const std::vector<TableRow>& rows);

// For each byte, the first row whose find text is that byte alone, or -1:
// with only such rows, that row replaces every occurrence of the byte.
std::array<std::int32_t, 256> firstRowOfEachByte(const std::vector<TableRow>& rows);

namespace detail {

// One sweep per row over only the positions that start with the row's
// first byte. claim[i] says who owns byte i of the text: free, the start of
// row k's match (k + 1), or inside a match. Two free neighbours are always in
// the same unreplaced part, because every replacement owns at least one byte
// between the parts it separates.
template <class Index, class Visit>
void visitPiecesGeneral(std::string_view text, const std::vector<TableRow>& rows, Visit& visit)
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

    for (std::size_t i = 0; i < n; ++i) {
        const Index owner = claim[i];
        if (owner == free) {
            visit(i, std::size_t{1}, keptByte);
        } else if (owner != inside) {
            const std::size_t row = owner - 1;
            visit(i, rows[row].find.size(), row);
        }
    }
}

} // namespace detail

// Calls visit(start, length, row) for the pieces of text in order: a match of
// row (an index into rows), or one byte that no row replaced (row keptByte).
// The rule: rows in table order, each replacing every occurrence of its find
// text in the parts no earlier row replaced, left to right without overlap;
// an empty find text never matches.
template <class Visit>
void visitPieces(std::string_view text, const std::vector<TableRow>& rows, Visit&& visit)
{
    if (allFindTextsAreSingleBytes(rows)) {
        const auto rowOf = firstRowOfEachByte(rows);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::int32_t row = rowOf[static_cast<unsigned char>(text[i])];
            visit(i, std::size_t{1}, row < 0 ? keptByte : static_cast<std::size_t>(row));
        }
        return;
    }
    if (text.size() < std::numeric_limits<std::uint32_t>::max()
        && rows.size() < std::numeric_limits<std::uint32_t>::max() - 1)
        detail::visitPiecesGeneral<std::uint32_t>(text, rows, visit);
    else
        detail::visitPiecesGeneral<std::uint64_t>(text, rows, visit);
}

} // namespace convert
