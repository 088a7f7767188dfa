// --digit-order: the codes of a frame written in the chip's digit order.

#include "InProcess.h"
#include "cli/options/UsageErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>

using testing_support::expectRuns;
using testing_support::expectUsageErrors;
using testing_support::InProcessRun;
using testing_support::runInProcess;

namespace {

std::vector<std::string> hexWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::string listOf(const std::vector<std::size_t>& order)
{
    std::string text;
    for (const std::size_t digit : order)
        text += (text.empty() ? "" : ",") + std::to_string(digit);
    return text;
}

} // namespace

TEST(DigitOrder, CodesGoToTheChipsDigits)
{
    expectRuns({
        // Six-digit TM1637 modules (two groups of three, each wired right to
        // left) show 123456 as 321654: the order that puts it right. The
        // codes of 3, 2, 1, 6, 5, 4 in that order.
        {{"--frames", "--digits", "6", "--digit-order", "2,1,0,5,4,3", "--format", "hex", "123456"},
         "",
         "4F 5B 06 7D 6D 66"},
        // A short line's blank digits go where the order sends them.
        {{"--frames", "--digits", "4", "--digit-order", "3,0,2,1", "--format", "hex", "12"}, "", "5B 00 00 06"},
        // The identity changes nothing; each line is a frame of its own.
        {{"--frames", "--digits", "3", "--digit-order", "0,1,2", "--format", "hex"}, "123\n45", "06 5B 4F\n66 6D 00"},
        // A merged point stays with its digit.
        {{"--frames", "--digits", "3", "--digit-order", "1,2,0", "--merge-dots", "--format", "hex", "1.23"},
         "",
         "4F 86 5B"},
        // A turned display reads back to front first; the order is the
        // module's own wiring, whichever way up it hangs: 1 and 2 turned.
        {{"--frames", "--digits", "3", "--digit-order", "1,2,0", "--rotate", "180", "--format", "hex", "12"},
         "",
         "30 00 5B"},
        // A grid that scans segments: each byte's bit d is the chip's digit d.
        {{"--frames", "--digits", "2", "--digit-order", "1,0", "--transpose", "--format", "hex", "12"},
         "",
         "01 03 02 01 01 00 01 00"},
        {{"--frames", "--digits", "2", "--digit-order", "1,0", "--format", "c", "--name", "clock", "12"},
         "",
         "const unsigned char clock[][2] = {\n    { 0x5B, 0x06 }\n};"},
    });
}

// --reverse-digits is the order N-1, ..., 1, 0; any order moves each code
// of the text's order to its chip digit, in every segment count and wiring.
TEST(DigitOrder, IsAPermutationOfTheTextsOrder)
{
    std::mt19937 random(1637);
    const std::vector<std::vector<std::string>> wirings{
        {}, {"--anode"}, {"--segments", "14"}, {"--segments", "16", "--mirror"}, {"--profile", "max7219"}};
    const std::string input = "12:3.4\nAbCd\nПривет\n8.8.8.8.8.8.8.8.9\n";
    for (const std::size_t digits : {1u, 2u, 5u, 8u}) {
        for (const std::vector<std::string>& wiring : wirings) {
            std::vector<std::string> base{"--frames", "--digits",     std::to_string(digits), "--format",
                                          "hex",      "--merge-dots", "--merge-colons"};
            base.insert(base.end(), wiring.begin(), wiring.end());
            const InProcessRun plain = runInProcess(base, input);
            ASSERT_EQ(plain.status, 1) << "the longer lines are cut";

            std::vector<std::size_t> backwards(digits);
            std::iota(backwards.rbegin(), backwards.rend(), 0);
            std::vector<std::string> reversed = base, listed = base;
            reversed.push_back("--reverse-digits");
            listed.insert(listed.end(), {"--digit-order", listOf(backwards)});
            EXPECT_EQ(runInProcess(listed, input).out, runInProcess(reversed, input).out) << listOf(backwards);

            std::vector<std::size_t> order(digits);
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), random);
            std::vector<std::string> shuffled = base;
            shuffled.insert(shuffled.end(), {"--digit-order", listOf(order)});
            const InProcessRun run = runInProcess(shuffled, input);
            EXPECT_EQ(run.status, plain.status);
            std::istringstream plainLines(plain.out), orderedLines(run.out);
            std::size_t lines = 0;
            for (std::string a, b; std::getline(plainLines, a) && std::getline(orderedLines, b); ++lines) {
                const std::vector<std::string> text = hexWords(a), chip = hexWords(b);
                ASSERT_EQ(chip.size(), digits) << b;
                for (std::size_t i = 0; i < digits; ++i)
                    EXPECT_EQ(chip[order[i]], text[i]) << listOf(order) << " line " << lines;
            }
            EXPECT_EQ(lines, 4u);
        }
    }
}

TEST(DigitOrder, AnythingButAnOrderOfTheDigitsIsRefused)
{
    expectUsageErrors({
        {{"--frames", "--digits", "3", "--digit-order", "2,1,1"},
         "--digit-order '2,1,1' is not an order of the digits 0 to 2 (--digits 3): each of them once"},
        {{"--frames", "--digits", "3", "--digit-order", "1,2,3"},
         "--digit-order '1,2,3' is not an order of the digits 0 to 2 (--digits 3): each of them once"},
        {{"--frames", "--digits", "6", "--digit-order", "2,1,0"},
         "--digit-order '2,1,0' is not an order of the digits 0 to 5 (--digits 6): each of them once"},
        {{"--frames", "--digits", "2", "--digit-order", "0,1,2"},
         "--digit-order '0,1,2' is not an order of the digits 0 to 1 (--digits 2): each of them once"},
        {{"--frames", "--digits", "2", "--digit-order", "1,,0"},
         "--digit-order '1,,0' is not a list of digit numbers from 0 parted by commas (e.g. 2,1,0,5,4,3)"},
        {{"--frames", "--digits", "2", "--digit-order", ""},
         "--digit-order '' is not a list of digit numbers from 0 parted by commas (e.g. 2,1,0,5,4,3)"},
        {{"--frames", "--digits", "2", "--digit-order", "1,-0"},
         "--digit-order '1,-0' is not a list of digit numbers from 0 parted by commas (e.g. 2,1,0,5,4,3)"},
        {{"--frames", "--digits", "2", "--digit-order", "1,0,"},
         "--digit-order '1,0,' is not a list of digit numbers from 0 parted by commas (e.g. 2,1,0,5,4,3)"},
        {{"--digit-order", "1,0"},
         "--digit-order needs --frames or a module format (--format c-module, micropython-module or rust-module)"},
        {{"--frames", "--digits", "2", "--digit-order", "1,0", "--reverse-digits"},
         "--reverse-digits is the --digit-order N-1,...,1,0: give one of them"},
    });
}
