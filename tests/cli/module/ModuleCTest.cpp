// The C module, compiled as C99 and as C++ with every warning an error and
// run under AddressSanitizer and UndefinedBehaviorSanitizer, writes the codes
// brindlemax-codes' own frames write for the same texts in the same wiring.

#include "ModuleCases.h"

#include <gtest/gtest.h>

using module_cases::codes;
using module_cases::ModuleCase;
using testing_support::readWhole;
using testing_support::runTool;
using testing_support::TemporaryFolder;

namespace {

struct Compiler {
    const char* program;
    std::vector<std::string> flags;
};

const Compiler compilers[] = {
    {"gcc", {"-std=c99", "-pedantic"}},
    {"g++", {"-x", "c++", "-std=c++17", "-pedantic"}},
};

// The module of the case built into the harness by each compiler: the
// programs, or none when a compiler failed.
std::vector<std::string> harnesses(const ModuleCase& c, const TemporaryFolder& folder, const std::string& table,
                                   const std::string& tag)
{
    const testing_support::ProgramRun written = codes(c.config.moduleArguments("c-module", table));
    EXPECT_EQ(written.status, 0) << written.err;
    const std::string header = folder.file(tag + ".h", written.out);
    std::vector<std::string> programs;
    for (const Compiler& compiler : compilers) {
        const std::string program = folder.path() + "/" + tag + "-" + compiler.program;
        std::vector<std::string> arguments = compiler.flags;
        arguments.insert(arguments.end(),
                         {"-Wall", "-Wextra", "-Werror", "-g", "-fsanitize=address,undefined",
                          "-fno-sanitize-recover=all", "-DMODULE_NAME=" + c.config.name,
                          "-DMODULE_HEADER=\"" + header + "\"", MODULE_HARNESS, "-o", program});
        if (runTool(compiler.program, arguments).status != 0)
            return {};
        programs.push_back(program);
    }
    return programs;
}

// What each build prints for the texts in frames of digits.
void expectHarnessPrints(const std::vector<std::string>& programs, const ModuleCase& c, const TemporaryFolder& folder,
                         std::size_t digits, const std::vector<std::string>& expected)
{
    std::string texts;
    for (const std::string& text : c.texts)
        texts += text + "\n";
    const std::string textFile = folder.file("texts.txt", texts);
    for (const std::string& program : programs) {
        const testing_support::ProgramRun run =
            testing_support::runProgram(program, {textFile, std::to_string(digits)});
        ASSERT_EQ(run.status, 0) << program << "\n" << run.err;
        EXPECT_EQ(run.err, "") << program;
        if (expected.empty()) {
            module_cases::expectSameLines(c, module_cases::linesOf(run.out));
        } else {
            EXPECT_EQ(module_cases::linesOf(run.out), expected) << c.config.shown();
        }
    }
}

} // namespace

TEST(ModuleC, CodesAreTheProgramsFramesForRandomTextsAndWirings)
{
    TemporaryFolder folder;
    const std::string table = folder.file("own.h", module_cases::ownDigitsTable);
    const std::vector<ModuleCase> cases = module_cases::randomCases(7301, 12, 40, table);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].config.shown());
        const std::vector<std::string> programs = harnesses(cases[i], folder, table, "case" + std::to_string(i));
        expectHarnessPrints(programs, cases[i], folder, cases[i].config.digits, {});
    }
}

// The digit order is for frames of its own count of digits: a frame of any
// other count is the same as with no order at all.
TEST(ModuleC, AFrameOfAnotherCountThanTheOrdersIsInTheTextsOrder)
{
    TemporaryFolder folder;
    const std::string table = folder.file("own.h", module_cases::ownDigitsTable);
    std::vector<ModuleCase> cases = module_cases::randomCases(11, 6, 20, table);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ModuleCase& c = cases[i];
        if (c.config.digitOrder.empty()) {
            c.config.digitOrder = {1, 0};
            c.config.digits = std::max<std::size_t>(c.config.digits, 3);
        }
        SCOPED_TRACE(c.config.shown());
        const std::vector<std::string> programs = harnesses(c, folder, table, "case" + std::to_string(i));
        for (const std::size_t digits : {c.config.digitOrder.size() + 3, c.config.digitOrder.size() - 1}) {
            if (digits == 0)
                continue;
            module_cases::Config plain = c.config;
            plain.digitOrder.clear();
            plain.digits = digits;
            ModuleCase other{plain, c.texts, c.carried, {}};
            other.expected = module_cases::expectations(plain, table, c.texts, c.carried);
            expectHarnessPrints(programs, c, folder, digits, module_cases::expectedLines(other));
        }
    }
}

// No digit at all: every character is beyond the last, and the marquee has
// no frame.
TEST(ModuleC, NoDigitsShowNothingAndCountEveryCharacter)
{
    TemporaryFolder folder;
    ModuleCase c;
    c.config.mergeDots = true;
    c.texts = {"", "12.3", "~~", "\xE2\x82", "8.8.8."};
    const std::vector<std::string> programs = harnesses(c, folder, "", "none");
    expectHarnessPrints(programs, c, folder, 0,
                        {"E 0", "S 0 0", "S far 0", "E 3", "S 0 0", "S far 0", "E 2", "S 0 0", "S far 0", "E 1",
                         "S 0 0", "S far 0", "E 3", "S 0 0", "S far 0"});
}
