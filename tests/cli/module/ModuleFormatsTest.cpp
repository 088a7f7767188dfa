// What the module formats write and refuse, whatever their language.

#include "cli/ProgramCases.h"
#include "ModuleCases.h"

#include <gtest/gtest.h>

using testing_support::expectUsageErrors;
using testing_support::program;
using testing_support::ProgramRun;
using testing_support::TemporaryFolder;

namespace {

// Runs the program with module formats and checks its exit status, its messages and the text it
// writes; no module is compiled here. Refusals are gathered into one list and handed over
// together, while accepted command lines are run one by one and their output searched. The C
// module stands for the others where a font is compared exactly, since the helper below reads only
// C's array form. These names are shared by the refusal cases; a format added here gets every
// per-format refusal.
const char* const moduleFormats[] = {"c-module", "micropython-module", "rust-module"};

// The code points of the font a C module carries, as its table lists them.
std::vector<unsigned> fontOf(const std::string& header)
{
    // If the array is missing, open is npos, both later searches give npos as well, and the loop
    // never runs: the caller sees an empty font, not an exception.
    const std::size_t open = header.find("_characters_[");
    const std::size_t end = header.find("};", open);
    std::vector<unsigned> points;
    // Reads up to four hexadecimal digits after each 0x, so 0x0416 gives 0x416; a code point above
    // 0xFFFF would be cut short. When no 0x is left, at is npos, which is never below end, and the
    // loop stops.
    for (std::size_t at = header.find("0x", open); at < end; at = header.find("0x", at + 2))
        points.push_back(static_cast<unsigned>(std::stoul(header.substr(at + 2, 4), nullptr, 16)));
    return points;
}

} // namespace

TEST(ModuleFormats, RefuseWhatTheyCannotWrite)
{
    std::vector<testing_support::RefusalCase> errors;
    // A std::string, not the array's const char*, because the next line joins it to a literal with
    // +.
    for (const std::string format : moduleFormats) {
        const std::string named = "--format " + format;
        // The degree sign and Ā fail differently: the first is only without a code in the table,
        // the second is outside the character set. The range in a --digit-order message follows
        // from the number of entries: 0,2 has two, so 0 to 1 is expected and 2 is out of range;
        // 1,1,0 has three, so 1 is repeated and 2 is missing.
        const std::vector<testing_support::RefusalCase> each{
            {{"--format", format, "--chars", "0123°"}, "--chars has '°' (U+00B0), for which the table has no code"},
            {{"--format", format, "--chars", "0123Ā"},
             "--chars '0123Ā' has a character outside Windows-1251, which the tables are in"},
            {{"--format", format, "--chars="}, "--chars '' names no character"},
            {{"--format", format, "--fallback", "~"}, "--fallback '~' (U+007E) has no code in the table"},
            {{"--format", format, "--fallback", "-="}, "--fallback '-=' is not one character"},
            {{"--format", format, "--chars", "12", "--font"},
             "--chars and --font both name the characters a module carries: give one of them"},
            {{"--format", format, "--font", "0-31"},
             "the table has a code for none of the characters asked for: the module would show none"},
            {{"--format", format, "--frames", "--digits", "4"}, named + " takes no --frames"},
            {{"--format", format, "--frames", "--digits", "4", "--transpose"}, named + " takes no --frames"},
            {{"--format", format, "--transpose"}, "--transpose needs --frames"},
            {{"--format", format, "--digits", "4"}, "--digits needs --frames"},
            {{"--format", format, "12"},
             named + " takes no TEXT (it writes a module that reads its text on the device)"},
            {{"--format", format, "--digit-order", "0,2"},
             "--digit-order '0,2' is not an order of the digits 0 to 1: each of them once"},
            {{"--format", format, "--digit-order", "1,1,0"},
             "--digit-order '1,1,0' is not an order of the digits 0 to 2: each of them once"},
            {{"--format", format, "--digit-order", "1,0", "--reverse-digits"}, "--reverse-digits needs --frames"},
        };
        errors.insert(errors.end(), each.begin(), each.end());
    }
    // The mirror image: module options are refused when the format is left out, or, in the next
    // case, is another one.
    errors.push_back({{"--chars", "12"},
                      "--chars is for the module formats (--format c-module, "
                      "micropython-module or rust-module)"});
    errors.push_back({{"--format", "arduino", "--fallback", "-"},
                      "--fallback is for the module formats (--format c-module, micropython-module or rust-module)"});
    // Each name is a reserved word of the language written, so the three formats need a case each.
    errors.push_back({{"--format", "c-module", "--name", "int"}, "--name 'int' is not a valid C identifier"});
    errors.push_back({{"--format", "rust-module", "--name", "self"},
                      "--name 'self' is not a Rust identifier (for --format rust-module)"});
    errors.push_back({{"--format", "micropython-module", "--name", "class"},
                      "--name 'class' is not a Python identifier (for --format micropython-module)"});
    expectUsageErrors(errors);
}

// The font is the characters asked for that the table draws, sorted by
// code point: --chars exactly, --font's range, or printable ASCII, the
// Cyrillic letters and the degree sign; codes as wide as the order needs.
TEST(ModuleFormats, CarryTheCharactersAskedForSortedByCodePoint)
{
    struct Case {
        std::vector<std::string> arguments;
        std::vector<unsigned> font;
        std::string type;
    };
    std::vector<unsigned> ascii;
    // Of the 95 characters from 0x20 to 0x7E, the eight listed are left out, which leaves 87.
    for (unsigned c = 0x20; c < 0x7F; ++c)
        if (std::string("#;\\`{|}~").find(static_cast<char>(c)) == std::string::npos)
            ascii.push_back(c);
    std::vector<unsigned> withCyrillic = ascii;
    // The vectors are compared in order, so 0x401 must come before the block from 0x410 to 0x44F
    // and 0x451 after it. The degree sign is absent: the default table has no code for it.
    withCyrillic.push_back(0x401);
    for (unsigned c = 0x410; c < 0x450; ++c)
        withCyrillic.push_back(c);
    withCyrillic.push_back(0x451);
    // The first row shows sorting and merging at once: 9 is given twice and expected once, and Ж,
    // given first, comes last. The --order row names nine outputs, one more than uint8_t has bits.
    const Case cases[] = {
        {{"--chars", "Ж9-0 9"}, {0x20, 0x2D, 0x30, 0x39, 0x416}, "uint8_t"},
        {{"--font", "48-57"}, {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39}, "uint8_t"},
        {{"--font"}, ascii, "uint8_t"},
        {{}, withCyrillic, "uint8_t"},
        {{"--order", "A,-,B,C,D,E,F,G,H", "--chars", "8"}, {0x38}, "uint16_t"},
        {{"--segments", "14", "--chars", "8"}, {0x38}, "uint16_t"},
        {{"--segments", "16", "--chars", "8"}, {0x38}, "uint32_t"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"--format", "c-module"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ProgramRun run = program(arguments);
        // Stops the whole test at the first failed run, as there would be no module to look into.
        ASSERT_EQ(run.status, 0) << module_cases::joined(arguments) << run.err;
        EXPECT_EQ(fontOf(run.out), c.font) << module_cases::joined(arguments);
        EXPECT_NE(run.out.find("typedef " + c.type + " segments_code;"), std::string::npos) << run.out;
    }
}

// With --wiring-from and no text a module format writes its module in the
// learned wiring, not the report of what was learned; the degree sign the
// owner's table gives is in its font.
TEST(ModuleFormats, WriteTheLearnedWiringsModule)
{
    TemporaryFolder folder;
    // The bytes pair by position with --wiring-chars below: twelve of each, the eleventh being
    // 0x63 for the degree sign. Changing one list means changing the other.
    const std::string table = folder.file("thermometer.h",
                                          "// 0-9, the degree sign, a minus\n"
                                          "const uint8_t SEGMENTS[] = {\n"
                                          "  0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x63, 0x40\n"
                                          "};\n");
    // How each language writes the degree sign's code point in the font.
    const std::pair<std::string, std::string> degrees[] = {
        {"c-module", "0x00B0"}, {"micropython-module", "\\x00\\xB0"}, {"rust-module", "0x00B0"}};
    // Python's form is two escaped bytes, high byte first; the doubled backslashes here stand for
    // single ones in the output.
    for (const auto& [format, degree] : degrees) {
        const ProgramRun run =
            program({"--wiring-from", table, "--wiring-chars", "0123456789°-", "--format", format, "--chars", "0°-"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.find("Every entry fits"), std::string::npos) << format;
        EXPECT_NE(run.out.find(degree), std::string::npos) << format << "\n" << run.out;
    }
    const ProgramRun c =
        program({"--wiring-from", table, "--wiring-chars", "0123456789°-", "--format", "c-module", "--chars", "0°-"});
    // Asked for as 0, degree sign, minus, yet expected by code point: 0x2D, 0x30, 0xB0.
    EXPECT_EQ(fontOf(c.out), (std::vector<unsigned>{0x2D, 0x30, 0xB0}));
    // The code is the very byte the table file gives, so the module keeps that table's wiring.
    EXPECT_NE(c.out.find("0x63, /* ° */"), std::string::npos) << c.out;
}
