#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Tables of brindlemax-codes command lines and what each writes, checked
// against a run of the program as a process or of its conversion in this
// process: run(arguments, input) gives a run's status, out and err.
namespace testing_support {

struct CommandCase {
    std::vector<std::string> arguments;
    std::string input; // standard input
    std::string out;   // standard output, without the final newline
    int status = 0;
    std::string err = {}; // standard error
};

// A command line that cannot run, and the one line that says why.
struct RefusalCase {
    std::vector<std::string> arguments;
    std::string message; // without "brindlemax-codes: " and the newline
};

inline std::string shownArguments(const std::vector<std::string>& arguments)
{
    std::string shown;
    for (const std::string& argument : arguments)
        shown += "[" + argument + "] ";
    return shown;
}

template <class Run>
void expectCommandCases(const std::vector<CommandCase>& cases, const Run& run)
{
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(shownArguments(c.arguments) + "input [" + c.input + "]");
        const auto result = run(c.arguments, c.input);
        EXPECT_EQ(result.out, c.out + "\n");
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, c.err);
    }
}

// Each refused command line writes its one line on standard error, nothing
// on standard output, and exits with status 2.
template <class Run>
void expectRefusedCommands(const std::vector<RefusalCase>& refusals, const Run& run)
{
    for (const RefusalCase& r : refusals) {
        SCOPED_TRACE(shownArguments(r.arguments));
        const auto result = run(r.arguments, "12");
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "brindlemax-codes: " + r.message + "\n");
    }
}

} // namespace testing_support
