#pragma once

#include "cli/CommandCases.h"

#include "cli/options/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

// Command lines that cannot run: the parser gives the one line that says
// why (the program writes it on standard error, nothing on standard output,
// and exits with status 2).
namespace testing_support {

inline void expectUsageErrors(const std::vector<RefusalCase>& errors)
{
    for (const RefusalCase& e : errors) {
        SCOPED_TRACE(e.message);
        const auto parsed = codes::parseArguments(e.arguments);
        const auto* error = std::get_if<codes::UsageError>(&parsed);
        ASSERT_NE(error, nullptr) << "the command line parses";
        EXPECT_EQ(error->message, e.message);
    }
}

} // namespace testing_support
