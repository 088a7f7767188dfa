#include "convert/EmbeddedResources.h"
#include "convert/Resources.h"
#include "runtime/Cp1251.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Row {
    const char* character; // UTF-8
    unsigned cathodeCode;
};

// The character table, transcribed four rows to a line in table order.
const std::vector<Row> expectedRows = {
    {"0", 0x3F}, {"1", 0x06}, {"2", 0x5B}, {"3", 0x4F},
    {"4", 0x66}, {"5", 0x6D}, {"6", 0x7D}, {"7", 0x07},
    {"8", 0x7F}, {"9", 0x6F}, {"A", 0x77}, {"B", 0x7C},
    {"C", 0x39}, {"D", 0x5E}, {"E", 0x79}, {"F", 0x71},
    {"G", 0x3D}, {"H", 0x76}, {"I", 0x06}, {"J", 0x1E},
    {"K", 0x75}, {"L", 0x38}, {"M", 0x37}, {"N", 0x54},
    {"O", 0x3F}, {"P", 0x73}, {"Q", 0xBF}, {"R", 0x50},
    {"S", 0x6D}, {"T", 0x78}, {"U", 0x3E}, {"V", 0x3E},
    {"W", 0x3E}, {"X", 0x76}, {"Y", 0x6E}, {"Z", 0x5B},
    {"[", 0x39}, {"]", 0x0F}, {" ", 0x00}, {"!", 0x06},
    {"\"", 0x22}, {"$", 0x6D}, {"%", 0x52}, {"&", 0x00},
    {"'", 0x02}, {"(", 0x39}, {")", 0x0F}, {"*", 0x63},
    {"+", 0x00}, {",", 0x80}, {"-", 0x40}, {".", 0x80},
    {"/", 0x52}, {":", 0x48}, {"<", 0x58}, {"=", 0x48},
    {">", 0x4C}, {"?", 0x53}, {"@", 0x5F}, {"^", 0x01},
    {"_", 0x08}, {"a", 0xDC}, {"b", 0x7C}, {"c", 0x58},
    {"d", 0x5E}, {"e", 0x79}, {"f", 0x71}, {"g", 0x6F},
    {"h", 0x74}, {"i", 0x04}, {"j", 0x0C}, {"k", 0x75},
    {"l", 0x18}, {"m", 0x54}, {"n", 0x54}, {"o", 0x5C},
    {"p", 0x73}, {"q", 0x67}, {"r", 0x50}, {"s", 0x6D},
    {"t", 0x78}, {"u", 0x1C}, {"v", 0x1C}, {"w", 0x1C},
    {"x", 0x76}, {"y", 0x6E}, {"z", 0x5B}, {"А", 0x77},
    {"Б", 0x7D}, {"В", 0x7F}, {"Г", 0x31}, {"Д", 0x5E},
    {"Е", 0x79}, {"Ё", 0x79}, {"Ж", 0x76}, {"З", 0x4F},
    {"И", 0x3E}, {"Й", 0x1D}, {"К", 0x75}, {"Л", 0x37},
    {"М", 0x37}, {"Н", 0x76}, {"О", 0x3F}, {"П", 0x37},
    {"Р", 0x73}, {"С", 0x39}, {"Т", 0x78}, {"У", 0x6E},
    {"Ф", 0x71}, {"Х", 0x76}, {"Ц", 0xBE}, {"Ч", 0x66},
    {"Ш", 0x3E}, {"Щ", 0xBE}, {"Ъ", 0x7C}, {"Ы", 0x7E},
    {"Ь", 0x7C}, {"Э", 0x4F}, {"Ю", 0x7F}, {"Я", 0x77},
    {"а", 0xDC}, {"б", 0x7D}, {"в", 0x7F}, {"г", 0x50},
    {"д", 0x5E}, {"е", 0x79}, {"ё", 0x79}, {"ж", 0x76},
    {"з", 0x4F}, {"и", 0x1C}, {"й", 0x1D}, {"к", 0x75},
    {"л", 0x54}, {"м", 0x54}, {"н", 0x76}, {"о", 0x5C},
    {"п", 0x54}, {"р", 0x73}, {"с", 0x58}, {"т", 0x78},
    {"у", 0x6E}, {"ф", 0x71}, {"х", 0x76}, {"ц", 0x9C},
    {"ч", 0x66}, {"ш", 0x1C}, {"щ", 0x9C}, {"ъ", 0x7C},
    {"ы", 0x7E}, {"ь", 0x7C}, {"э", 0x4F}, {"ю", 0x7F},
    {"я", 0x77},
};

std::string hex2(unsigned code)
{
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", code);
    return digits;
}

// The stored line of a row, without its CR LF.
std::string expectedLine(const Row& row, bool anode)
{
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
            ADD_FAILURE() << "text after the last CR LF: " << text.substr(start);
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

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
    EXPECT_NE(resources::resourceText("Str1").find("\r\n\\ \\~$00,;\r\n"), std::string::npos);
    EXPECT_NE(resources::resourceText("Str2").find("\r\n\\ \\~$FF,;\r\n"), std::string::npos);
}

TEST(Tables, UnknownNamesGiveEmptyText)
{
    EXPECT_EQ(resources::resourceText("Str3"), "");
    EXPECT_EQ(resources::resourceText("str1"), "");
    EXPECT_EQ(resources::resourceText(""), "");
}
