#pragma once

#include "cli/wiring/WiringLearner.h"

#include <string>
#include <vector>

namespace codes::wiring {

// The options that give the learned wiring ("--order HGFEDCBA --anode"),
// or empty when the table leaves a segment unlearned that an order must
// name.
std::string sameWiringOptions(const LearnedWiring& wiring);

// What was learned, for standard output: the wiring, the options that give
// it (and the chip profile, when one does), each entry with the character
// it was taken for, the entries that fit no shape, the segments never lit.
std::string wiringReport(const LearnedWiring& wiring);

// One line for each entry that fits no shape of its character: which, and
// how it differs.
std::vector<std::string> misfitLines(const LearnedWiring& wiring);

} // namespace codes::wiring
