/*
 * Compares the two stored conversion tables, "Str1" for common cathode and "Str2" for common
 * anode, with a transcription kept apart from them. One list of rows serves both, as an anode code
 * is 0xFF minus the cathode code. Each row is rebuilt as the stored line should read and compared
 * in order; further tests cover the end of the texts and the lookup by name.
 */
#include "convert/EmbeddedResources.h"
#include "convert/Resources.h"
#include "runtime/Cp1251.h"
#include "TableTranscription.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using table_transcription::expectedRows;
using table_transcription::Row;

namespace {

std::string hex2(unsigned code)
{
    // Room for two digits and the closing zero, which is enough for codes up to 0xFF.
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", code);
    return digits;
}

// The stored line of a row, without its CR LF.
std::string expectedLine(const Row& row, bool anode)
{
    // A row for "1" with cathode code 0x06 gives "1~$06,;", and "1~$F9,;" for the anode.
    std::string find = rt::cp1251FromUtf8(row.character);
    if (find == " ")
        find = "\\ \\";
    return find + "~$" + hex2(anode ? 0xFF - row.cathodeCode : row.cathodeCode) + ",;";
}

// Splits at CR LF; every line must end with one.
std::vector<std::string> crlfLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            // A rest without CR LF fails the test and is left out of the result; stopping here
            // also keeps end from being used as npos.
            ADD_FAILURE() << "text after the last CR LF: " << text.substr(start);
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The size as embedded, closing zero bytes included; 0 if no resource has the name.
std::size_t embeddedSize(std::string_view name)
{
    for (std::size_t i = 0; i < resources::embeddedResourceCount; ++i)
        if (name == resources::embeddedResources[i].name)
            return resources::embeddedResources[i].size;
    return 0;
}

} // namespace

TEST(Tables, TranscriptionHas153DistinctRows)
{
    ASSERT_EQ(expectedRows.size(), 153u);
    std::vector<std::string> seen;
    for (const Row& row : expectedRows) {
        const std::string byte = rt::cp1251FromUtf8(row.character);
        // Rows are told apart by their Windows-1251 byte, so each character must convert to
        // exactly one.
        ASSERT_EQ(byte.size(), 1u) << row.character;
        EXPECT_EQ(std::find(seen.begin(), seen.end(), byte), seen.end()) << row.character;
        seen.push_back(byte);
    }
}

TEST(Tables, EveryRowOfBothTablesIsStoredInOrder)
{
    for (const bool anode : {false, true}) {
        const char* name = anode ? "Str2" : "Str1";
        const std::vector<std::string> lines = crlfLines(resources::resourceText(name));
        // Must stop the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(lines.size(), expectedRows.size()) << name;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], expectedLine(expectedRows[i], anode)) << name << " row " << i;
    }
}

TEST(Tables, TextsEndAtTheFilesZeroByte)
{
    // The file's own zero byte ends the text; the embedding adds one more.
    for (const char* name : {"Str1", "Str2"}) {
        const std::string text = resources::resourceText(name);
        EXPECT_EQ(embeddedSize(name), text.size() + 2) << name;
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << name;
        EXPECT_EQ(text.find('\0'), std::string::npos) << name;
    }
}

TEST(Tables, SpaceRowIsWrittenBetweenBackslashes)
{
    // The leading CR LF ties the match to the start of a line, so that the tail of a longer row
    // cannot pass.
    EXPECT_NE(resources::resourceText("Str1").find("\r\n\\ \\~$00,;\r\n"), std::string::npos);
    EXPECT_NE(resources::resourceText("Str2").find("\r\n\\ \\~$FF,;\r\n"), std::string::npos);
}

TEST(Tables, UnknownNamesGiveEmptyText)
{
    EXPECT_EQ(resources::resourceText("Str3"), "");
    // Names are matched with their case.
    EXPECT_EQ(resources::resourceText("str1"), "");
    EXPECT_EQ(resources::resourceText(""), "");
}
