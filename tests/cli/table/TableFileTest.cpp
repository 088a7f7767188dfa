// A --table file read from the file system it is given: its rows and codes
// in each way a table is written, and the one line that says why a file
// cannot be used.

#include "cli/io/FileSystem.h"
#include "cli/table/CodeTable.h"
#include "cli/table/TableInForce.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using codes::Code;

const codes::SegmentLayout& layoutOf(int segments)
{
    return *codes::segmentLayout(segments);
}

struct Row {
    std::string find; // Windows-1251
    std::string code;
    std::optional<Code> value;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << "[" << row.find << "] [" << row.code << "] " << (row.value ? std::to_string(*row.value) : "none");
}

std::vector<Row> rowsOf(const codes::CodeTable& table)
{
    std::vector<Row> rows;
    for (std::size_t k = 0; k < table.rows.size(); ++k)
        if (!table.rows[k].find.empty())
            rows.push_back({table.rows[k].find, table.rows[k].code, table.codes[k]});
    return rows;
}

TEST(TableFile, RowsAreReadAsTheFileWritesThem)
{
    struct Case {
        std::string file;
        bool cp1251;
        bool anode;
        int segments;
        std::vector<Row> rows;
    };
    // clang-format off
    const std::vector<Case> cases = {
        // Lines ended by LF or CR LF alike; UTF-8 read into Windows-1251.
        {"ж~$01,;\nab~$10,;\r\nx~ex;\n", false, false, 7,
         {{"\xE6", "$01,", 0x01}, {"ab", "$10,", 0x10}, {"x", "ex", std::nullopt}}},
        {"\xEF\xBB\xBFx~$05,;\r\n", false, false, 7, {{"x", "$05,", 0x05}}},
        {"\xE6~$01,;\r\n", true, false, 7, {{"\xE6", "$01,", 0x01}}},
        // With anode each code is inverted, its code text with it.
        {"1~$06,;\n", false, true, 7, {{"1", "$F9,", 0xF9}}},
        // Two digits are as good as four at 14 segments, and written as
        // wide as the others once inverted.
        {"1~$4000,;\nx~$0F,;\n", false, false, 14, {{"1", "$4000,", 0x4000}, {"x", "$0F,", 0x0F}}},
        {"x~$0F,;\n", false, true, 14, {{"x", "$7FF0,", 0x7FF0}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        codes::MemoryFileSystem files;
        const std::string name = files.add("t.txt", c.file);
        const codes::CodeTable table = codes::tableFromFile(files, name, layoutOf(c.segments), c.cp1251, c.anode);
        EXPECT_EQ(rowsOf(table), c.rows);
        EXPECT_EQ(table.anode, c.anode);
        EXPECT_EQ(table.layout, &layoutOf(c.segments));
    }
}

TEST(TableFile, AFileThatCannotBeUsedIsNamedWithWhy)
{
    struct Case {
        std::string name;
        bool anode;
        int segments;
        std::string message;
    };
    codes::MemoryFileSystem files;
    files.add("latin1.txt", "x~$01,;\r\n\xE9~$02,;\r\n");
    files.add("outside.txt", "x~$01,;\r\nĀ~$02,;\r\n");
    files.add("words.txt", "x~ex;\r\n");
    files.add("too-wide.txt", "1~$8000,;\n");
    files.add("tables/lf.txt", "x~$01,;\n");
    const std::vector<Case> cases = {
        {"missing.txt", false, 7, "cannot read table missing.txt"},
        {"tables", false, 7, "cannot read table tables: it is a folder"},
        {"latin1.txt", false, 7, "table latin1.txt line 2: not UTF-8 (try --table-cp1251)"},
        {"outside.txt", false, 7, "table outside.txt line 2: U+0100 is not a Windows-1251 character"},
        {"words.txt", true, 7, "table row 1 (\"x\"): code text \"ex\" is not a code such as $3F,"},
        {"too-wide.txt", false, 14,
         "table too-wide.txt row 1 (\"1\"): code $8000, does not fit 14 segments and a point"},
        // A name is quoted on one line, control characters and all.
        {"tab\x01le", false, 7, "cannot read table tab\\x01le"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            codes::tableFromFile(files, c.name, layoutOf(c.segments), false, c.anode);
            ADD_FAILURE() << "the table was read";
        } catch (const codes::TableError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// Reads only what it is asked for, and says so.
class CountingFiles : public codes::FileSystem {
public:
    explicit CountingFiles(const codes::FileSystem& files) : files_(files) {}
    codes::FileRead read(const std::string& name) const override
    {
        names.push_back(name);
        return files_.read(name);
    }
    mutable std::vector<std::string> names;

private:
    const codes::FileSystem& files_;
};

TEST(TableFile, TheTableInForceReadsOnlyItsFile)
{
    codes::MemoryFileSystem memory;
    memory.add("t.txt", "1~$4F,;\n");
    const CountingFiles files(memory);

    const codes::TableInForce builtIn(codes::TableChoice{}, files);
    EXPECT_TRUE(files.names.empty());
    EXPECT_EQ(builtIn.codeOfByte('1'), 0x06u);

    codes::TableChoice choice;
    choice.file = "t.txt";
    const codes::TableInForce own(choice, files);
    EXPECT_EQ(files.names, std::vector<std::string>{"t.txt"});
    EXPECT_EQ(own.codeOfByte('1'), 0x4Fu);
    EXPECT_EQ(own.codeOfByte('2'), std::nullopt);
}

// A loader given loads the file's table from the bytes read, in place of
// the table's own reading; the glyphs are set on what it gives.
TEST(TableFile, TheTableInForceLoadsItsFileWithTheLoaderGiven)
{
    codes::MemoryFileSystem files;
    files.add("t.txt", "1~$4F,;\n");
    std::vector<std::string> asked;
    const codes::TableLoader load = [&asked](const std::string& bytes, const std::string& path,
                                             const codes::SegmentLayout& layout, bool cp1251, bool anode) {
        asked.push_back(bytes + "|" + path + "|" + std::to_string(layout.count) + (cp1251 ? "|cp1251" : "")
                        + (anode ? "|anode" : ""));
        return codes::tableFromBytes("1~$5B,;\n", path, layout, cp1251, anode);
    };
    codes::TableChoice choice;
    choice.file = "t.txt";
    choice.glyphs = {{'3', 0x4F}};
    const codes::TableInForce loaded(choice, files, nullptr, &load);
    EXPECT_EQ(asked, std::vector<std::string>{"1~$4F,;\n|t.txt|7"});
    EXPECT_EQ(loaded.codeOfByte('1'), 0x5Bu);
    EXPECT_EQ(loaded.codeOfByte('3'), 0x4Fu);

    // No loader for the built-in table.
    const codes::TableInForce builtIn(codes::TableChoice{}, files, nullptr, &load);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(builtIn.codeOfByte('1'), 0x06u);
}

// The table written as a file reads back to the same rows and codes, in
// each layout and polarity, with the rows --glyph and a file may give it:
// characters that trimming would cut and rows added at the end.
TEST(TableFileText, ReadsBackToTheSameTable)
{
    codes::MemoryFileSystem files;
    const std::string padded = files.add("padded.txt", "\\ a \\~$01,;\nab~$02,;\n\\\\~$03,;\nx~ $04, ;\n");
    for (const codes::SegmentLayout& layout : codes::segmentLayouts())
        for (const bool anode : {false, true}) {
            SCOPED_TRACE(std::to_string(layout.count) + (anode ? " anode" : " cathode"));
            std::vector<codes::CodeTable> tables{codes::builtInTable(layout, anode),
                                                 codes::tableFromFile(files, padded, layout, false, anode)};
            codes::TableChoice choice;
            choice.layout = &layout;
            choice.anode = anode;
            choice.glyphs = {{' ', 1}, {'\\', 2}, {'\x01', 3}, {static_cast<unsigned char>('\xC6'), 4}, {'7', 0}};
            tables.push_back(codes::TableInForce(choice, files).table());
            for (const codes::CodeTable& table : tables) {
                std::string leftOut;
                const std::string text = codes::tableFileText(table, &leftOut);
                const codes::CodeTable back = codes::tableFromBytes(text, "back.txt", layout, false, anode);
                std::vector<Row> writable = rowsOf(table);
                std::erase_if(writable, [](const Row& row) { return row.find == "~"; });
                EXPECT_EQ(leftOut, writable.size() < rowsOf(table).size() ? "~" : "");
                EXPECT_EQ(rowsOf(back), writable) << text;
            }
        }
}

// A "~" the format has no way to find is named, not written; a ";" is
// written and found.
TEST(TableFileText, NamesTheRowsItCannotWrite)
{
    codes::TableChoice choice;
    choice.layout = &layoutOf(16);
    choice.glyphs = {{'~', 1}, {';', 2}, {'A', 3}};
    const codes::CodeTable table = codes::TableInForce(choice, codes::MemoryFileSystem()).table();
    std::string leftOut;
    const std::string text = codes::tableFileText(table, &leftOut);
    EXPECT_EQ(leftOut, "~");
    EXPECT_NE(text.find("\nA~$00000003,;\n"), std::string::npos);
    EXPECT_NE(text.find("\n;~$00000002,;\n"), std::string::npos);
    EXPECT_EQ(text.find("~~"), std::string::npos);
    const codes::CodeTable back = codes::tableFromBytes(text, "back.txt", layoutOf(16), false, false);
    EXPECT_EQ(back.codes[static_cast<std::size_t>(back.rowOfByte()[';'])], Code{2});
}

} // namespace
