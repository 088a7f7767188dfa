#pragma once

#include "cli/options/Options.h"

#include <optional>
#include <string>

namespace codes {

// The options read from a command line, with what they leave unsaid.
struct CommandLine {
    Options options;
    // An --order or --profile was given.
    bool orderGiven = false;
    bool digitsGiven = false;
};

// The first reason the options cannot run together, as one line: options
// that make no sense together or without another, and what the format
// does not accept (its row's kind and Accepts).
std::optional<std::string> conflictOf(const CommandLine& line);

} // namespace codes
