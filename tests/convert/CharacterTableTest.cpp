#include "convert/CharacterTable.h"
#include "convert/Resources.h"
#include "runtime/Cp1251.h"

#include <gtest/gtest.h>

#include <random>

using convert::TableRow;

namespace {

// Row by row over a list of parts, each either still searchable or inserted
// by a replacement: the plain reading of the replacement rule, to hold the
// one-sweep implementation against.
std::string referenceReplace(const std::string& text, const std::vector<TableRow>& rows)
{
    struct Part {
        std::string text;
        bool searchable;
    };
    std::vector<Part> parts{{text, true}};
    for (const TableRow& row : rows) {
        if (row.find.empty())
            continue;
        std::vector<Part> next;
        for (const Part& part : parts) {
            if (!part.searchable) {
                next.push_back(part);
                continue;
            }
            std::size_t from = 0;
            for (std::size_t at = part.text.find(row.find); at != std::string::npos;
                 at = part.text.find(row.find, from)) {
                next.push_back({part.text.substr(from, at - from), true});
                next.push_back({row.code, false});
                from = at + row.find.size();
            }
            next.push_back({part.text.substr(from), true});
        }
        parts = std::move(next);
    }
    std::string out;
    for (const Part& part : parts)
        out += part.text;
    return out;
}

std::string cp(const char* utf8)
{
    return rt::cp1251FromUtf8(utf8);
}

} // namespace

TEST(TrimRowText, BackslashesKeepBlanksAtTheirEnd)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\\ \\", " "},
        {"  a b \t", "a b"},
        {"\\  a", "  a"},
        {"a  \\", "a  "},
        {"\\", ""},
        {"\\\\", ""},           // the trailing one goes, then the leading one
        {" \\", ""},            // a trailing backslash keeps no leading blank
        {"\\ x \\\\", " x \\"}, // one backslash at each end, no more
        {"\r\n\x01x\x1F ", "x"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [raw, trimmed] : cases)
        EXPECT_EQ(convert::trimRowText(raw), trimmed) << '"' << raw << '"';
}

TEST(TrimRowText, BytesAbove127AreNotBlanks)
{
    // Windows-1251 letters are bytes above 127: a signed comparison would
    // strip them as if they were control characters.
    EXPECT_EQ(convert::trimRowText(cp("ж")), cp("ж"));
    EXPECT_EQ(convert::trimRowText(" \xA0 "), "\xA0");
}

TEST(ParseTable, SmallFixtures)
{
    // clang-format off
    const std::vector<std::pair<std::string, std::vector<TableRow>>> cases = {
        {"", {}},
        {"a~1;\r\nb~2;\r\n", {{"a", "1"}, {"b", "2"}}},
        // A blank line glues the line-break token to the next find text.
        {"a~1;\r\n\r\nb~2;\r\n", {{"a", "1"}, {"<#13#10>b", "2"}}},
        // No final ";": the rest is the last code text, its line break as the token.
        {"a~1;\r\nb~2\r\n", {{"a", "1"}, {"b", "2<#13#10>"}}},
        {"a~1;\r\nb~2", {{"a", "1"}, {"b", "2"}}},
        // No "~": the whole rest is the find text.
        {"a~1;bc", {{"a", "1"}, {"bc", ""}}},
        {"abc;d~4;", {{"abc;d", "4"}}},
        // Several rows on one line, blanks trimmed, a row broken inside.
        {" a ~ 1 ; b~2;", {{"a", "1"}, {"b", "2"}}},
        {"a~x\r\ny;", {{"a", "x<#13#10>y"}}},
        {"~1;~;", {{"", "1"}, {"", ""}}},
        {"\\ \\~$00,;\r\n", {{" ", "$00,"}}},
        // A line break after ";" inside a row is dropped, so it joins the rows.
        {"a~1;\r\n;\r\n", {{"a", "1"}, {";", ""}}},
    };
    // clang-format on
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(convert::parseTable(text), rows) << '"' << text << '"';
}

TEST(ParseTable, OtherSyntax)
{
    const convert::TableSyntax syntax{"=", "|", "<br>"};
    EXPECT_EQ(convert::parseTable("a=1|\r\n\r\nb=2|\r\nc=3\r\n", syntax),
              (std::vector<TableRow>{{"a", "1"}, {"<br>b", "2"}, {"c", "3<br>"}}));
}

TEST(ParseTable, BothTablesGive153ComplementaryRows)
{
    const auto cathode = convert::parseTable(resources::resourceText("Str1"));
    const auto anode = convert::parseTable(resources::resourceText("Str2"));
    ASSERT_EQ(cathode.size(), 153u);
    ASSERT_EQ(anode.size(), 153u);
    for (std::size_t i = 0; i < cathode.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cathode[i].find, anode[i].find);
        EXPECT_EQ(cathode[i].find.size(), 1u);
        ASSERT_EQ(cathode[i].code.size(), 4u);
        ASSERT_EQ(anode[i].code.size(), 4u);
        EXPECT_EQ(cathode[i].code[0], '$');
        EXPECT_EQ(cathode[i].code[3], ',');
        const unsigned sum =
            std::stoul(cathode[i].code.substr(1, 2), nullptr, 16) + std::stoul(anode[i].code.substr(1, 2), nullptr, 16);
        EXPECT_EQ(sum, 0xFFu);
    }
    EXPECT_EQ(cathode[38], (TableRow{" ", "$00,"}));
    EXPECT_EQ(anode[38], (TableRow{" ", "$FF,"}));
}

TEST(ReplaceRows, OrderAndFinality)
{
    struct Case {
        std::string text;
        std::vector<TableRow> rows;
        std::string expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"abc", {{"b", "X"}}, "aXc"},
        // An earlier row wins even when a later one would match further left.
        {"abc", {{"bc", "1"}, {"ab", "2"}}, "a1"},
        {"abc", {{"ab", "2"}, {"bc", "1"}}, "2c"},
        // Inserted text is never searched again, by any row.
        {"a", {{"a", "ab"}, {"b", "X"}}, "ab"},
        {"0", {{"0", "$3F,"}, {"$", "$6D,"}, {"3", "$4F,"}}, "$3F,"},
        // Left to right without overlap.
        {"aaaa", {{"aa", "X"}}, "XX"},
        {"aaa", {{"aa", "X"}, {"a", "Y"}}, "XY"},
        // The first of two equal find texts takes every occurrence.
        {"aa", {{"a", "1"}, {"a", "2"}}, "11"},
        // An empty find text never matches.
        {"ab", {{"", "X"}, {"b", "Y"}}, "aY"},
        // A replacement by nothing still separates the parts around it.
        {"acb", {{"c", ""}, {"ab", "X"}}, "ab"},
        {"xyz", {{"xyzw", "X"}}, "xyz"},
        {"", {{"a", "X"}}, ""},
        {"text", {}, "text"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(convert::replaceRows(c.text, c.rows), c.expected) << c.text;
        EXPECT_EQ(referenceReplace(c.text, c.rows), c.expected) << c.text;
    }
}

TEST(ReplaceRows, MatchesRowByRowReferenceOnRandomTablesAndTexts)
{
    std::mt19937 random(20240601);
    const std::string alphabet = "ab<#\x0D\x0A\xC0";
    auto randomString = [&](std::size_t maxLength) {
        std::string s(std::uniform_int_distribution<std::size_t>(0, maxLength)(random), ' ');
        for (char& c : s)
            c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        return s;
    };
    for (int round = 0; round < 20000; ++round) {
        // Every fourth table has only one-byte find texts (another path).
        const bool singleBytes = round % 4 == 0;
        std::vector<TableRow> rows(std::uniform_int_distribution<int>(0, 6)(random));
        for (TableRow& row : rows) {
            row.find = randomString(singleBytes ? 1 : 3);
            row.code = randomString(3);
        }
        const std::string text = randomString(40);
        ASSERT_EQ(convert::replaceRows(text, rows), referenceReplace(text, rows)) << "round " << round;
    }
}

TEST(ConvertText, LineBreakTokenBecomesCrLfAfterReplacing)
{
    const std::string table = "a~x<#13#10>y;\r\nb~2\r\n";
    EXPECT_EQ(convert::convertText("ab", table), "x\r\ny2\r\n");
    // With no rows the token typed in the text still becomes a line break.
    EXPECT_EQ(convert::convertText("1<#13#10>2", ""), "1\r\n2");
    // A row can take the token's characters first.
    EXPECT_EQ(convert::convertText("1<#13#10>2", "#~H;"), "1<H13H10>2");
}
