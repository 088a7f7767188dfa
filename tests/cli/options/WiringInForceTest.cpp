// --wiring-from's table, read from the file system it is given, and the
// options with the learned wiring in force.

#include "cli/io/FileSystem.h"
#include "cli/options/WiringInForce.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

// The failure is recorded with the parser's message before std::get throws on the wrong
// alternative; the exception alone would not say which option was refused.
codes::Options parsed(const std::vector<std::string>& arguments)
{
    const auto options = codes::parseArguments(arguments);
    if (const auto* error = std::get_if<codes::UsageError>(&options))
        ADD_FAILURE() << error->message;
    return std::get<codes::Options>(options);
}

// A common-anode board, bit 0 = A ... bit 7 = the point.
constexpr const char* anodeDigits = "{0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90}";

TEST(WiringInForce, TheTableIsReadFromTheFilesGiven)
{
    codes::MemoryFileSystem files;
    files.add("boards/anode.h", anodeDigits);
    // Digit 0 lights A to F, which is 0x3F with bit 0 = A. The table has 0xC0, its complement in 8
    // bits, and so the polarity learned is common anode.
    const codes::wiring::LearnedWiring learned =
        codes::learnedWiring(parsed({"--wiring-from", "boards/anode.h"}), files);
    EXPECT_EQ(learned.tableName, "boards/anode.h");
    EXPECT_EQ(learned.layout->count, 7);
    EXPECT_TRUE(learned.anode);
    EXPECT_EQ(learned.entries.size(), 10u);
    EXPECT_EQ(learned.likelyWrong(), 0u);

    const auto inForce = codes::withLearnedWiring(parsed({"--wiring-from", "boards/anode.h", "1"}), learned);
    // The text after << is evaluated only when the check fails, so std::get<std::string> is not
    // reached while the variant holds options.
    ASSERT_TRUE(std::holds_alternative<codes::Options>(inForce)) << std::get<std::string>(inForce);
    const codes::Options& options = std::get<codes::Options>(inForce);
    EXPECT_TRUE(options.anode);
    EXPECT_EQ(options.segments, 7);
    EXPECT_EQ(options.order, learned.order);
    // The file is cleared while the order and the polarity are set, two things the parser refuses
    // beside --wiring-from.
    EXPECT_FALSE(options.wiringFile);

    // The learned polarity is held to the other options as a given one is.
    const auto transposed = codes::withLearnedWiring(
        parsed({"--wiring-from", "boards/anode.h", "--frames", "--digits", "8", "--transpose"}), learned);
    EXPECT_EQ(std::get<std::string>(transposed),
              "--transpose sets a bit for each lit segment and takes no --anode (a common-anode grid needs only the "
              "transpose)");
}

TEST(WiringInForce, ATableThatCannotBeReadIsNamed)
{
    codes::MemoryFileSystem files;
    // Adding this one file also makes "boards" a folder, which the second case relies on.
    files.add("boards/anode.h", anodeDigits);
    const std::pair<std::string, std::string> cases[] = {
        {"none.h", "cannot read wiring table none.h"},
        {"boards", "cannot read wiring table boards: it is a folder"},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        try {
            codes::learnedWiring(parsed({"--wiring-from", name}), files);
            // Reached only if nothing was thrown; without it a table that was read after all would
            // pass unnoticed.
            ADD_FAILURE() << "a wiring was learned";
        } catch (const codes::TableError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

} // namespace
