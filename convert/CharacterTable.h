#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace convert {

// How a table text is written: "find~code;" rows, and the token that stands
// for a line break inside a row. An empty separator is never found.
struct TableSyntax {
    std::string findSeparator = "~";
    std::string pairSeparator = ";";
    std::string lineBreak = "<#13#10>";
};

struct TableRow {
    std::string find;
    std::string code;
    friend bool operator==(const TableRow&, const TableRow&) = default;
};

// Every occurrence of find, left to right without overlap, replaced by
// replacement; an empty find changes nothing.
std::string replaceAll(std::string_view text, std::string_view find, std::string_view replacement);

// A trailing backslash goes (only it), else every trailing byte up to 32;
// then, unless nothing is left, a leading backslash goes (only it), else
// every leading byte up to 32. So "\ \" keeps one space.
std::string trimRowText(std::string_view raw);

// The rows of a table text, in order. Rows end at the pair separator; a line
// break right after it is dropped, any other CR LF becomes the line-break
// token (so a blank line glues the token to the next row's find text). A
// piece without a find separator is all find text with an empty code text; a
// last row without a pair separator takes the rest as its code text.
std::vector<TableRow> parseTable(std::string_view tableText, const TableSyntax& syntax = {});

// Replaces, row by row in table order, every occurrence of the row's find
// text in the parts of text that no earlier row replaced, left to right
// without overlap. Inserted code text is never searched again, so an earlier
// row wins; an occurrence never spans a replaced part; an empty find text
// never matches. Bytes without a matching row are copied unchanged.
std::string replaceRows(std::string_view text, const std::vector<TableRow>& rows);

// The whole conversion of a text with a table text: parse, replace, then
// every line-break token in the result becomes CR LF.
std::string convertText(std::string_view text, std::string_view tableText, const TableSyntax& syntax = {});

} // namespace convert
