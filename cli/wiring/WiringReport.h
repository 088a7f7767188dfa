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
// it (and the chip profile, when one does), the segments never lit or
// driven by two bits, the point's entries, each entry with the character
// it was taken for and where that came from, the entries drawn their own
// way and those that look like mistakes.
std::string wiringReport(const LearnedWiring& wiring);

// One line for each entry that looks like a mistake: which, where, as
// written, and what the mistake looks like.
std::vector<std::string> misfitLines(const LearnedWiring& wiring);

// One line for each entry drawn its own way: which, and how it differs
// from the nearest shape known here.
std::vector<std::string> ownShapeLines(const LearnedWiring& wiring);

} // namespace codes::wiring
