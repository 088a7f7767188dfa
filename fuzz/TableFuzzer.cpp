// The table parser and the ordered replacement. The input is a table text and
// a text, split at the first NUL byte (no NUL: the input is both). Two more
// NUL bytes or more after the text turn the pieces after them into the find
// separator, the pair separator and the line-break token of another syntax.
//
// Checked: the parser ends with at most one row per byte of its work text and
// every row's find text is free of the find separator, its code text of the
// pair separator; the pieces of the one-sweep matcher tile the text and each
// match is its row's find text; both matcher paths and replaceRows agree with
// a plain row-by-row replacement over a list of parts; convertText is that
// replacement with the line-break token turned into CR LF.
#include "convert/CharacterTable.h"
#include "convert/RowMatching.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A stretch of the text still searchable, or the code text of a row.
struct Part {
    std::string_view text;
    bool produced;
};

// Each row in table order, over the parts no earlier row produced, every
// leftmost occurrence not overlapping the previous one.
std::string referenceReplace(std::string_view text, const std::vector<convert::TableRow>& rows)
{
    std::vector<Part> parts{{text, false}};
    std::vector<Part> next;
    for (const convert::TableRow& row : rows) {
        if (row.find.empty())
            continue;
        next.clear();
        for (const Part& part : parts) {
            if (part.produced) {
                next.push_back(part);
                continue;
            }
            std::size_t from = 0;
            for (std::size_t at = part.text.find(row.find); at != std::string_view::npos;
                 at = part.text.find(row.find, from)) {
                next.push_back({part.text.substr(from, at - from), false});
                next.push_back({row.code, true});
                from = at + row.find.size();
            }
            next.push_back({part.text.substr(from), false});
        }
        parts.swap(next);
    }
    std::string out;
    for (const Part& part : parts)
        out += part.text;
    return out;
}

// Every occurrence of token, left to right without overlap, becomes CR LF.
std::string tokensToLineBreaks(const std::string& text, const std::string& token)
{
    if (token.empty())
        return text;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, token.size(), token) == 0) {
            out += "\r\n";
            i += token.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool contains(const std::string& text, const std::string& piece)
{
    return !piece.empty() && text.find(piece) != std::string::npos;
}

struct Piece {
    std::size_t start;
    std::size_t length;
    std::size_t row;
    friend bool operator==(const Piece&, const Piece&) = default;
};

// The pieces tile the text in order; a match is exactly its row's find text,
// a kept byte is one byte.
void checkPieces(std::string_view text, const std::vector<convert::TableRow>& rows, const std::vector<Piece>& pieces)
{
    std::size_t next = 0;
    for (const Piece& piece : pieces) {
        if (piece.start != next)
            std::abort();
        if (piece.row == convert::keptByte) {
            if (piece.length != 1)
                std::abort();
        } else if (piece.row >= rows.size() || rows[piece.row].find.empty()
                   || piece.length != rows[piece.row].find.size()
                   || text.substr(piece.start, piece.length) != rows[piece.row].find) {
            std::abort();
        }
        next = piece.start + piece.length;
    }
    if (next != text.size())
        std::abort();
}

std::string assemble(std::string_view text, const std::vector<convert::TableRow>& rows,
                     const std::vector<Piece>& pieces)
{
    std::string out;
    for (const Piece& piece : pieces)
        out += piece.row == convert::keptByte ? std::string(1, text[piece.start]) : rows[piece.row].code;
    return out;
}

template <class Index>
std::vector<Piece> generalPieces(std::string_view text, const std::vector<convert::TableRow>& rows)
{
    std::vector<Piece> pieces;
    auto visit = [&](std::size_t start, std::size_t length, std::size_t row) {
        pieces.push_back({start, length, row});
    };
    convert::detail::visitPiecesGeneral<Index>(text, rows, visit);
    return pieces;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> fields;
    for (std::size_t from = 0;;) {
        const std::size_t nul = input.find('\0', from);
        fields.push_back(input.substr(from, nul == std::string_view::npos ? std::string_view::npos : nul - from));
        if (nul == std::string_view::npos)
            break;
        from = nul + 1;
    }
    const std::string_view tableText = fields[0];
    const std::string_view text = fields.size() > 1 ? fields[1] : fields[0];
    convert::TableSyntax syntax;
    if (fields.size() >= 5) {
        syntax.findSeparator = std::string(fields[2].substr(0, 8));
        syntax.pairSeparator = std::string(fields[3].substr(0, 8));
        syntax.lineBreak = std::string(fields[4].substr(0, 8));
    }

    const std::vector<convert::TableRow> rows = convert::parseTable(tableText, syntax);
    // Each row takes at least one byte of the table once its line breaks are
    // tokens, so more rows than that means the cutting went round in place.
    const std::size_t workLength = tableText.size() * (syntax.lineBreak.size() + 1);
    if (rows.size() > workLength)
        std::abort();
    for (const convert::TableRow& row : rows)
        if (contains(row.find, syntax.findSeparator) || contains(row.code, syntax.pairSeparator))
            std::abort();

    const std::string expected = referenceReplace(text, rows);
    if (convert::replaceRows(text, rows) != expected)
        std::abort();

    std::vector<Piece> pieces;
    convert::visitPieces(text, rows, [&](std::size_t start, std::size_t length, std::size_t row) {
        pieces.push_back({start, length, row});
    });
    checkPieces(text, rows, pieces);
    if (assemble(text, rows, pieces) != expected)
        std::abort();
    // The single-byte shortcut and the general sweep at both index widths
    // are the same rule.
    if (generalPieces<std::uint32_t>(text, rows) != pieces || generalPieces<std::uint64_t>(text, rows) != pieces)
        std::abort();

    if (convert::convertText(text, tableText, syntax) != tokensToLineBreaks(expected, syntax.lineBreak))
        std::abort();
    return 0;
}
