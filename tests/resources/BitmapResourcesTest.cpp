#include "resources/BitmapNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

// The resource name brindlemax.exe finds a picture file under: the file name
// without ".bmp", in capitals.
std::string resourceNameOf(const std::string& file)
{
    std::string name = file.substr(0, file.size() - std::string(".bmp").size());
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// The resource lines brindlemax.exe is built with hold each picture the name
// lookup gives exactly once, under the name the program looks it up by, and
// no picture that no bitmap name shows.
TEST(BitmapResources, LinesHoldEachPictureOfTheLookupOnce)
{
    std::ifstream lines(BITMAP_RESOURCES);
    ASSERT_TRUE(lines) << BITMAP_RESOURCES;
    const std::regex resource(R"re(([A-Z0-9_]+) BITMAP "resources/bitmaps/([a-z0-9_]+\.bmp)")re");
    std::set<std::string> stored;
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("//"))
            continue;
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(line, parts, resource)) << line;
        EXPECT_EQ(parts[1].str(), resourceNameOf(parts[2].str())) << line;
        EXPECT_TRUE(stored.insert(parts[2].str()).second) << "a second line for " << parts[2].str();
    }
    std::set<std::string> shown;
    unsigned number = 0;
    for (; !resources::bitmapFile("BITMAP" + std::to_string(number)).empty(); ++number)
        shown.insert(std::string(resources::bitmapFile("BITMAP" + std::to_string(number))));
    EXPECT_EQ(number, 144u);
    EXPECT_EQ(stored, shown);
}

} // namespace
