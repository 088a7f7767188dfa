#pragma once

#include "RunProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs the built brindlemax-codes on a table of cases, each with its
// arguments and standard input, and checks what it wrote and its status.
namespace testing_support {

inline ProgramRun codes(const std::vector<std::string>& arguments, const std::string& input = {})
{
    return runProgram(BRINDLEMAX_CODES, arguments, input);
}

struct CodesCase {
    std::vector<std::string> arguments;
    std::string input; // standard input
    std::string out;   // standard output, without the final newline
    int status = 0;
    std::string err = {}; // standard error
};

inline void expectCases(const std::vector<CodesCase>& cases)
{
    for (const CodesCase& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments)
            shown += "[" + argument + "] ";
        SCOPED_TRACE(shown + "input [" + c.input + "]");
        const ProgramRun run = codes(c.arguments, c.input);
        EXPECT_EQ(run.out, c.out + "\n");
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
    }
}

// Command lines that cannot run: each writes its one line on standard error,
// nothing on standard output, and exits with status 2.
struct UsageErrorCase {
    std::vector<std::string> arguments;
    std::string message; // without "brindlemax-codes: " and the newline
};

inline void expectUsageErrors(const std::vector<UsageErrorCase>& errors)
{
    for (const UsageErrorCase& e : errors) {
        SCOPED_TRACE(e.message);
        const ProgramRun run = codes(e.arguments, "12");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "brindlemax-codes: " + e.message + "\n");
    }
}

} // namespace testing_support
