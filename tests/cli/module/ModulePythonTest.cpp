// The MicroPython module under python3: for random texts and wirings, its
// codes are the program's frames, the text given as UTF-8 bytes or as a str
// and the codes into a bytearray or a list.

#include "ModuleCases.h"

#include <gtest/gtest.h>

using module_cases::codes;
using module_cases::ModuleCase;
using testing_support::TemporaryFolder;

TEST(ModulePython, CodesAreTheProgramsFramesForRandomTextsAndWirings)
{
    TemporaryFolder folder;
    const std::string table = folder.file("own.h", module_cases::ownDigitsTable);
    const std::vector<ModuleCase> cases = module_cases::randomCases(3003, 12, 30, table);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ModuleCase& c = cases[i];
        SCOPED_TRACE(c.config.shown());
        const testing_support::ProgramRun written = codes(c.config.moduleArguments("micropython-module", table));
        ASSERT_EQ(written.status, 0) << written.err;
        const std::string module = folder.file("case" + std::to_string(i) + ".py", written.out);
        std::string texts;
        for (const std::string& text : c.texts)
            texts += text + "\n";
        const std::string textFile = folder.file("case" + std::to_string(i) + ".txt", texts);
        const testing_support::ProgramRun run = testing_support::runToolAsIs(
            "python3", {MODULE_PYTHON_HARNESS, module, textFile, std::to_string(c.config.digits)});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        module_cases::expectSameLines(c, module_cases::linesOf(run.out));
    }
}
