#pragma once

#include "cli/CommandCases.h"

#include "cli/io/FileSystem.h"
#include "cli/io/MemoryStreams.h"
#include "cli/options/Options.h"
#include "cli/stream/Conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

// A command line run as brindlemax-codes runs it, in this process: parsed,
// then converted, its files read from memory, its standard input a string.
// What it writes and its exit status are what the program's would be (the
// program's own tests in tests/cli/ hold main() to it); --help and
// --version, which only main() writes, are not run here.
namespace testing_support {

struct InProcessRun {
    int status = -1;
    std::string out; // standard output
    std::string err; // standard error, each line with the program's name
};

inline InProcessRun runInProcess(const std::vector<std::string>& arguments, const std::string& input = {},
                                 const codes::FileSystem& files = codes::MemoryFileSystem())
{
    InProcessRun run;
    const auto report = [&run](std::string_view line) { run.err += "brindlemax-codes: " + std::string(line) + "\n"; };
    const auto parsed = codes::parseArguments(arguments);
    if (const auto* error = std::get_if<codes::UsageError>(&parsed)) {
        report(error->message);
        run.status = static_cast<int>(codes::Status::unusable);
        return run;
    }
    const codes::Options& options = std::get<codes::Options>(parsed);
    if (options.help || options.version) {
        ADD_FAILURE() << "--help and --version are written by the program itself";
        return run;
    }
    codes::MemorySource source(input);
    codes::MemorySink sink;
    run.status = static_cast<int>(codes::convertStream(options, files, source, sink, report));
    run.out = sink.text();
    return run;
}

inline void expectRuns(const std::vector<CommandCase>& cases,
                       const codes::FileSystem& files = codes::MemoryFileSystem())
{
    expectCommandCases(cases, [&files](const std::vector<std::string>& arguments, const std::string& input) {
        return runInProcess(arguments, input, files);
    });
}

// Command lines that the conversion refuses once they have parsed (those
// the parser refuses are the options' tests).
inline void expectRefusals(const std::vector<RefusalCase>& refusals,
                           const codes::FileSystem& files = codes::MemoryFileSystem())
{
    for (const RefusalCase& r : refusals)
        EXPECT_TRUE(std::holds_alternative<codes::Options>(codes::parseArguments(r.arguments)))
            << shownArguments(r.arguments) << "does not parse";
    expectRefusedCommands(refusals, [&files](const std::vector<std::string>& arguments, const std::string& input) {
        return runInProcess(arguments, input, files);
    });
}

} // namespace testing_support
