// The layouts' table as the lists made from it read.

#include "cli/segments/Segments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every layout's count, in the layouts' order, each followed by what is to
// follow it, the default's alone by the mark.
TEST(SegmentLayouts, TheLayoutCountsAreTheLayoutsRows)
{
    const std::string text = codes::layoutCounts(" (default)", "-");
    std::size_t at = 0;
    for (const codes::SegmentLayout& layout : codes::segmentLayouts()) {
        const bool first = &layout == &codes::segmentLayouts().front();
        const std::string count = std::to_string(layout.count) + "-" + (first ? " (default)" : "");
        const std::size_t found = text.find(count, at);
        ASSERT_NE(found, std::string::npos) << text << " lacks " << count;
        EXPECT_TRUE(found == 0 || text.substr(found - 2, 2) == ", " || text.substr(found - 4, 4) == " or ") << text;
        at = found + count.size();
    }
    EXPECT_EQ(at, text.size()) << text;
    EXPECT_EQ(text.find(" (default)"), text.rfind(" (default)")) << text;
    EXPECT_EQ(codes::layoutCounts("").find('-'), std::string::npos);
}

} // namespace
