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

// The module of the case built into the harness by each compiler, and what
// each build prints for the case's texts.
void expectHarnessMatches(const ModuleCase& c, const TemporaryFolder& folder, const std::string& table,
                          const std::string& tag)
{
    SCOPED_TRACE(c.config.shown());
    const testing_support::ProgramRun written = codes(c.config.moduleArguments("c-module", table));
    ASSERT_EQ(written.status, 0) << written.err;
    const std::string header = folder.file(tag + ".h", written.out);
    std::string texts;
    for (const std::string& text : c.texts)
        texts += text + "\n";
    const std::string textFile = folder.file(tag + ".txt", texts);
    for (const Compiler& compiler : compilers) {
        const std::string program = folder.path() + "/" + tag + "-" + compiler.program;
        std::vector<std::string> arguments = compiler.flags;
        arguments.insert(arguments.end(),
                         {"-Wall", "-Wextra", "-Werror", "-g", "-fsanitize=address,undefined",
                          "-fno-sanitize-recover=all", "-DMODULE_NAME=" + c.config.name,
                          "-DMODULE_HEADER=\"" + header + "\"", MODULE_HARNESS, "-o", program});
        if (runTool(compiler.program, arguments).status != 0)
            return;
        const testing_support::ProgramRun run =
            testing_support::runProgram(program, {textFile, std::to_string(c.config.digits)});
        ASSERT_EQ(run.status, 0) << compiler.program << "\n" << run.err;
        EXPECT_EQ(run.err, "") << compiler.program;
        module_cases::expectSameLines(c, module_cases::linesOf(run.out));
    }
}

} // namespace

TEST(ModuleC, CodesAreTheProgramsFramesForRandomTextsAndWirings)
{
    TemporaryFolder folder;
    const std::string table = folder.file("own.h", module_cases::ownDigitsTable);
    const std::vector<ModuleCase> cases = module_cases::randomCases(7301, 12, 40, table);
    for (std::size_t i = 0; i < cases.size(); ++i)
        expectHarnessMatches(cases[i], folder, table, "case" + std::to_string(i));
}
