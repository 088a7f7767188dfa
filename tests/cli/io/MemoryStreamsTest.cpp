// Input and output in memory: a text handed out in reads of the sizes asked
// for, and what is written gathered.

#include "cli/io/MemoryStreams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each read's bytes, until the source says the input has ended.
std::vector<std::string> reads(codes::MemorySource& source, std::size_t asked)
{
    std::vector<std::string> pieces;
    std::string buffer(asked, '\0');
    for (std::size_t n; (n = source.read(buffer.data(), asked)) > 0;)
        pieces.push_back(buffer.substr(0, n));
    // Once ended, it stays ended.
    EXPECT_EQ(source.read(buffer.data(), asked), 0u);
    return pieces;
}

TEST(MemoryStreams, ASourceHandsOutTheTextInTheSizesGiven)
{
    struct Case {
        std::string text;
        std::vector<std::size_t> sizes;
        std::size_t asked;
        std::vector<std::string> reads;
    };
    const std::vector<Case> cases = {
        // Without sizes, as much as is asked for.
        {"abcdefg", {}, 3, {"abc", "def", "g"}},
        {"abcdefg", {}, 100, {"abcdefg"}},
        // The sizes in turn, the last repeated, none above what is asked.
        {"abcdefg", {1, 2}, 100, {"a", "bc", "de", "fg"}},
        {"abcdefg", {5, 1}, 3, {"abc", "d", "e", "f", "g"}},
        {std::string("a\0b", 3), {2}, 8, {std::string("a\0", 2), "b"}},
        {"", {1}, 8, {}},
        {"", {}, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        codes::MemorySource source(c.text, c.sizes);
        EXPECT_EQ(reads(source, c.asked), c.reads);
    }
}

TEST(MemoryStreams, ASinkGathersWhatIsWritten)
{
    codes::MemorySink sink;
    EXPECT_FALSE(sink.isTerminal());
    sink.write("ab");
    sink.write("");
    sink.write(std::string_view("c\0d", 3));
    EXPECT_EQ(sink.text(), std::string("abc\0d", 5));
    EXPECT_EQ(sink.writes(), 3u);
    EXPECT_EQ(sink.emptyWrites(), 1u);

    const codes::MemorySink terminal(true);
    EXPECT_TRUE(terminal.isTerminal());
}

} // namespace
