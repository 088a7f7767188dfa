#pragma once

#include "cli/io/FileSystem.h"
#include "cli/options/Options.h"
#include "cli/wiring/WiringLearner.h"

#include <string>
#include <variant>

namespace codes {

// What --wiring-from learns from: its file, read from files, for
// --segments and --wiring-chars. Throws TableError, one line, when the file
// cannot be read.
wiring::WiringRequest wiringRequest(const Options& options, const FileSystem& files);

// The wiring learned from that. Throws TableError, one line.
wiring::LearnedWiring learnedWiring(const Options& options, const FileSystem& files);

// The options with the learned wiring in force, as if its --segments,
// --order and --anode had been given; or the line that refuses them when
// the other options cannot take that wiring.
std::variant<Options, std::string> withLearnedWiring(const Options& options, const wiring::LearnedWiring& wiring);

} // namespace codes
