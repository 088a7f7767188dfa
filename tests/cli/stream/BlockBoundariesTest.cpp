// The streaming converter: the same output and reports whatever the block
// boundaries.

#include "cli/io/FileSystem.h"
#include "cli/io/MemoryStreams.h"
#include "cli/options/Options.h"
#include "cli/stream/Conversion.h"
#include "runtime/Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// All that a run can be seen to do, so that one comparison covers status, output and reports
// together. The status starts at -1, which no case expects.
struct Result {
    int status = -1;
    std::string out;
    std::string reports;
    friend bool operator==(const Result&, const Result&) = default;
    // GoogleTest finds this by argument-dependent lookup and prints both results in words when a
    // comparison fails.
    friend void PrintTo(const Result& r, std::ostream* os)
    {
        *os << "status " << r.status << ", out [" << r.out << "], reports [" << r.reports << "]";
    }
};

// The block size is what the converter works with, and the chops are the sizes in which the source
// hands out the text; the tests vary them together or apart. The default file system is a
// temporary that lives until the call is over, long enough because the result holds only its own
// strings.
Result streamed(const codes::Options& options, const std::string& input, std::size_t blockSize,
                std::vector<std::size_t> chops, const codes::FileSystem& files = codes::MemoryFileSystem())
{
    codes::MemorySource source(input, std::move(chops));
    codes::MemorySink sink;
    Result result;
    result.status = static_cast<int>(codes::convertStream(
        options, files, source, sink, [&](std::string_view line) { result.reports.append(line).append("\n"); },
        blockSize));
    // Checked here so that every run made through this helper also shows that no empty piece was
    // written, whatever the blocks were.
    EXPECT_EQ(sink.emptyWrites(), 0u);
    result.out = sink.text();
    return result;
}

codes::Options parsed(const std::vector<std::string>& arguments)
{
    const auto options = codes::parseArguments(arguments);
    if (const auto* error = std::get_if<codes::UsageError>(&options))
        ADD_FAILURE() << error->message;
    return std::get<codes::Options>(options);
}

// Texts of characters that make block boundaries matter: two-, three- and
// four-byte UTF-8, malformed bytes, CR LF pairs, dots, the line-break token
// and the pieces of multi-character rows.
std::string randomText(std::mt19937& random, bool cp1251)
{
    // clang-format off
    static const std::vector<std::string> utf8Pieces = {
        "0", "1", "8", "A", "b", "ж", "Ё", "я", ".", ",", ".", "#", "~", " ", "\r\n", "\n", "\r", "<#13#10>", "<",
        "€", "😀", "Ā", "\xFF", "\xC3", "\xE2\x82", "\x80", "ab", "жж", "x", "a", ":", "\n\n",
    };
    // clang-format on
    static const std::vector<std::string> cp1251Pieces = {
        "0", "1", "A", "\xE6", "\xA8", "\xFF", ".", ",", "#", " ", "\r\n", "\n", "\x98", "\x88", "ab", "\xE6\xE6", "<",
    };
    // Both lists are static and the reference binds to one of them, so nothing is copied for each
    // text.
    const auto& pieces = cp1251 ? cp1251Pieces : utf8Pieces;
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::string text;
    // The count may be 0, so empty texts are among those tried.
    const std::size_t count = std::uniform_int_distribution<std::size_t>(0, 40)(random);
    for (std::size_t i = 0; i < count; ++i)
        text += pieces[pick(random)];
    // About a third of the texts get one more line break at the end, because the last break of the
    // input is treated differently from the others.
    if (random() % 3 == 0)
        text += random() % 2 ? "\n" : "\r\n";
    return text;
}

} // namespace

// Every option set, on random texts, through every block size from one
// byte up to the whole text, and through reads of random sizes: the output
// and the reports are those of the text read in one piece.
TEST(BlockBoundaries, BlockBoundariesChangeNothing)
{
    codes::MemoryFileSystem files;
    const std::string multi = files.add("multi.txt", "ab~$10,;\nb~$20,;\n\\ \\~$02,;\nж~$01,;\nжж~$44,;\n.~$80,;\n");
    // The line-break token is split over two rows: "ab" gives "x<#1" and then "3#10>", which only
    // together make <#13#10>. A converter that looked for the token in one row's code, or in one
    // block's output, would miss it.
    const std::string tokens = files.add("tokens.txt", "a~x<#1;\nb~3#10>;\n");
    // clang-format off
    const std::vector<std::vector<std::string>> optionSets = {
        {},
        {"--anode"},
        {"--format", "c"},
        {"--format", "hex", "--order", "HABCDEFG"},
        {"--format", "bin", "--merge-dots"},
        {"--format", "dec", "--anode", "--merge-dots"},
        {"--merge-dots"},
        {"--table", multi},
        {"--table", multi, "--format", "c", "--merge-dots"},
        {"--table", multi, "--format", "hex"},
        {"--table", tokens},
        {"--encoding", "cp1251"},
        {"--encoding", "cp1251", "--format", "hex", "--anode"},
        {"--frames", "--digits", "3", "--merge-dots", "--merge-colons"},
        {"--frames", "--digits", "9", "--transpose", "--reverse-digits", "--format", "c"},
        {"--frames", "--digits", "2", "--table", multi, "--format", "dec"},
        {"--segments", "14", "--format", "c", "--merge-dots", "--profile", "ht16k33"},
        {"--segments", "16", "--frames", "--digits", "3", "--anode", "--format", "hex"},
        {"--segments", "16", "--format", "svg", "--merge-colons"},
        {"--merge-colons", "--profile", "max7219", "--format", "c"},
    };
    // clang-format on
    std::mt19937 random(12);
    for (const auto& arguments : optionSets) {
        const codes::Options options = parsed(arguments);
        // The pieces must suit the encoding, as the CP1251 ones are mostly malformed when read as
        // UTF-8 and would then test little but the copying of bad bytes.
        const bool cp1251 = options.encoding == codes::TextEncoding::Cp1251;
        for (int round = 0; round < 6; ++round) {
            const std::string input = randomText(random, cp1251);
            std::string shown;
            for (const std::string& argument : arguments)
                shown += argument + " ";
            SCOPED_TRACE(shown + "input [" + input + "]");
            // The reference run. A text has at most 40 pieces of a few bytes each, far below
            // 65536, so it is read at once and no boundary falls inside it.
            const Result whole = streamed(options, input, 1 << 16, {1 << 16}, files);
            // With a block of one byte every multi-byte character, CR LF pair and multi-character
            // row is cut at each possible place. An empty text skips this loop and is still tried
            // with the random reads below.
            for (std::size_t block = 1; block <= input.size(); ++block)
                ASSERT_EQ(streamed(options, input, block, {block}, files), whole) << "block size " << block;
            // Each size is at least 1, so this many are enough for the whole text, and an empty
            // text still has one.
            std::vector<std::size_t> chops(input.size() + 1);
            for (std::size_t& chop : chops)
                chop = std::uniform_int_distribution<std::size_t>(1, 5)(random);
            ASSERT_EQ(streamed(options, input, 8, chops, files), whole) << "random reads";
        }
    }
}

// The final line break rule, the C array and the reports keep their
// places when a block ends right at them.
TEST(BlockBoundaries, CutsThatMatter)
{
    // The reports and the status have defaults, so a case that runs without complaint states only
    // its arguments, input and output.
    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        std::string out;
        std::string reports = {};
        int status = 0;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {{}, "12\r\n", "$06,$5B,\n"},
        {{}, "12\r\r\n", "$06,$5B,\r\r\n\n"},
        {{}, "12\n\n", "$06,$5B,\n\n\n"},
        {{}, "\r\n", "\r\n\n"},
        {{}, "жЁ\n", "$76,$79,\n"},
        {{"--merge-dots", "--format", "hex", "--skip-unknown"}, "3.\n1", "CF 06\n",
         "no code for U+000A at line 1, column 3\n"},
        {{"--format", "hex"}, "1#\nж#\n", "06 76\n",
         "no code for '#' (U+0023) at line 1, column 2\n"
         "no code for U+000A at line 1, column 3\n"
         "no code for '#' (U+0023) at line 2, column 2\n",
         1},
        {{"--format", "c"}, "", "", "no codes for the C array segments (C allows no empty array), nothing written\n", 1},
        {{"--format", "c", "--skip-unknown"}, "#", "",
         "no code for '#' (U+0023) at line 1, column 1\n"
         "no codes for the C array segments (C allows no empty array), nothing written\n",
         1},
        {{"--encoding", "cp1251"}, "\xE6\xA8#\r\n", "$76,$79,#\n"},
        {{"--encoding", "cp1251", "--format", "hex"}, "1\x98\xB9", "06\n",
         "no code for byte 0x98 at line 1, column 2\nno code for '№' (U+2116) at line 1, column 3\n", 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("input [" + c.input + "]");
        const codes::Options options = parsed(c.arguments);
        // For "12\r\n" a block of 3 ends between CR and LF, so the CR must be held back until the
        // next read shows whether it belongs to the final line break. The bound is one above the
        // length, so that the empty input is run once too.
        for (std::size_t block = 1; block <= c.input.size() + 1; ++block) {
            const Result result = streamed(options, c.input, block, {block});
            // The extra brackets keep the commas inside the braces from being read as separate
            // arguments of the macro.
            EXPECT_EQ(result, (Result{c.status, c.out, c.reports})) << "block size " << block;
        }
    }
}

// Output goes out block by block, not at the end.
TEST(BlockBoundaries, WritesAsItReads)
{
    const std::string input(100000, '8');
    codes::MemorySource source(input, {4096});
    codes::MemorySink sink;
    ASSERT_EQ(codes::convertStream(
                  codes::Options{}, codes::MemoryFileSystem(), source, sink, [](std::string_view) {}, 4096),
              codes::Status::done);
    // Each 8 becomes four characters, "$7F,", and one line break ends the output: 400001
    // characters for 100000 digits.
    EXPECT_EQ(sink.text().size(), input.size() * 4 + 1);
    // 100000 / 4096 is 24 in whole numbers, so at least one write is expected for each full block;
    // a converter that kept everything to the end would write far fewer times.
    EXPECT_GE(sink.writes(), input.size() / 4096);
    EXPECT_EQ(sink.emptyWrites(), 0u);
}

// A sink that fails stops the conversion with the sink's message.
TEST(BlockBoundaries, FailedWriteStops)
{
    struct FailingSink : codes::Sink {
        void write(std::string_view) override
        {
            // Counted before the throw, or the failed attempt would not show in the count.
            ++writes;
            throw codes::StreamError("cannot write standard output: Broken pipe");
        }
        int writes = 0;
    } sink;
    // Long enough for 13 reads of up to 4096 bytes, so a converter that went on after the failure
    // would try to write again and the count would pass 1.
    const std::string input(50000, '1');
    codes::MemorySource source(input, {4096});
    std::string reports;
    const codes::Status status = codes::convertStream(
        codes::Options{}, codes::MemoryFileSystem(), source, sink,
        [&](std::string_view line) { reports.append(line).append("\n"); }, 4096);
    // The sink's exception must not leave convertStream: it comes back as a status, and its text
    // goes once to the report function.
    EXPECT_EQ(status, codes::Status::ioFailed);
    EXPECT_EQ(sink.writes, 1);
    EXPECT_EQ(reports, "cannot write standard output: Broken pipe\n");
}

// Most characters go by a table the writer prepares, one fixed-size copy
// each; merging decimal points turns that off. On texts without a dot or a
// comma both ways must write the same, at any block size.
TEST(BlockBoundaries, TableCopiesMatchCharacterByCharacter)
{
    // clang-format off
    const std::vector<std::vector<std::string>> optionSets = {
        {},
        {"--anode"},
        {"--format", "hex"},
        {"--format", "dec", "--order", "ABCDEFGH"},
        {"--encoding", "cp1251"},
        {"--encoding", "cp1251", "--format", "bin"},
        {"--segments", "14"},
        {"--segments", "16", "--format", "hex", "--anode"},
    };
    // clang-format on
    std::mt19937 random(5);
    for (const auto& arguments : optionSets) {
        // The two option sets differ only in --merge-dots, so any difference in the results comes
        // from the way the characters are written.
        std::vector<std::string> merging = arguments;
        merging.push_back("--merge-dots");
        const codes::Options fast = parsed(arguments);
        const codes::Options slow = parsed(merging);
        const bool cp1251 = fast.encoding == codes::TextEncoding::Cp1251;
        for (int round = 0; round < 8; ++round) {
            std::string input = randomText(random, cp1251);
            // Commas go as well as dots because --merge-dots joins both to the code before them:
            // "3,1" gives CF 06 in hex.
            std::erase_if(input, [](char c) { return c == '.' || c == ','; });
            SCOPED_TRACE("input [" + input + "]");
            std::vector<std::size_t> chops(input.size() + 1);
            for (std::size_t& chop : chops)
                chop = std::uniform_int_distribution<std::size_t>(1, 7)(random);
            // The fast way also gets small blocks and random reads while the slow one reads the
            // text at once, so a prepared copy that went wrong at a block's edge would show here
            // too.
            ASSERT_EQ(streamed(fast, input, 7, chops), streamed(slow, input, 1 << 16, {1 << 16}));
        }
    }
}
