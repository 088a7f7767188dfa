#pragma once

#include "CommandCases.h"
#include "RunProgram.h"

#include <string>
#include <vector>

// Runs the built brindlemax-codes on a table of cases, each with its
// arguments and standard input, and checks what it wrote and its status.
namespace testing_support {

inline ProgramRun program(const std::vector<std::string>& arguments, const std::string& input = {})
{
    return runProgram(BRINDLEMAX_CODES, arguments, input);
}

inline void expectCases(const std::vector<CommandCase>& cases)
{
    expectCommandCases(cases, program);
}

inline void expectUsageErrors(const std::vector<RefusalCase>& errors)
{
    expectRefusedCommands(errors, program);
}

} // namespace testing_support
