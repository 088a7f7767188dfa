#pragma once

#include "RunProgram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// Runs the real compilers, assemblers and simulators on files in a
// temporary folder. A tool that is not on PATH fails the test that needs it.
namespace testing_support {

inline std::string toolPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        std::error_code error;
        if (!folder.empty() && std::filesystem::is_regular_file(candidate, error))
            return candidate.string();
    }
    return {};
}

// Runs the tool and says how it went; a tool not installed fails the test.
inline ProgramRun runToolAsIs(const std::string& name, const std::vector<std::string>& arguments)
{
    const std::string program = name.find('/') == std::string::npos ? toolPath(name) : name;
    if (program.empty()) {
        ADD_FAILURE() << name << " is not installed (scripts/setup.sh installs it)";
        return {};
    }
    return runProgram(program, arguments);
}

// Runs the tool, which should succeed; a failure names the command and
// what it wrote.
inline ProgramRun runTool(const std::string& name, const std::vector<std::string>& arguments)
{
    ProgramRun run = runToolAsIs(name, arguments);
    std::string command = name;
    for (const std::string& argument : arguments)
        command += " " + argument;
    EXPECT_EQ(run.status, 0) << command << "\n" << run.out << run.err;
    return run;
}

inline std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Numbers in the text, written in the given base and apart by white space.
inline std::vector<std::uint32_t> numbersIn(const std::string& text, int base)
{
    std::vector<std::uint32_t> numbers;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        numbers.push_back(static_cast<std::uint32_t>(std::stoul(word, nullptr, base)));
    return numbers;
}

} // namespace testing_support
