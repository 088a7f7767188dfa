#include "resources/BitmapNames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

namespace {

// The resource lines brindlemax.exe is built with name BITMAP0 upwards with
// no gap, each showing the picture the name lookup gives, and stop where the
// lookup's names stop.
TEST(BitmapResources, LinesShowTheLookupsPictures)
{
    std::ifstream lines(BITMAP_RESOURCES);
    ASSERT_TRUE(lines) << BITMAP_RESOURCES;
    const std::regex resource(R"re(BITMAP(\d+) BITMAP "resources/bitmaps/([^"]+)")re");
    unsigned next = 0;
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("//"))
            continue;
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(line, parts, resource)) << line;
        EXPECT_EQ(parts[1].str(), std::to_string(next)) << line;
        EXPECT_EQ(resources::bitmapFile("BITMAP" + parts[1].str()), parts[2].str()) << line;
        ++next;
    }
    EXPECT_EQ(resources::bitmapFile("BITMAP" + std::to_string(next)), "") << "no line for BITMAP" << next;
}

} // namespace
