#pragma once

#include "cli/formats/ModuleFont.h"
#include "cli/options/Options.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace codes {

// The options that say which chip digit lights which digit of the text, and
// what a run-time module carries. Each reads its value into the options, or
// says what is wrong with it (to follow "--option 'VALUE'").

// --digit-order LIST: digit numbers from 0, parted by commas.
std::optional<std::string> readDigitOrder(Options& options, const std::string& value);
// --chars TEXT: characters of Windows-1251, in UTF-8; each is kept once.
std::optional<std::string> readCharacters(Options& options, const std::string& value);
// --fallback CHAR: one character of Windows-1251, in UTF-8.
std::optional<std::string> readFallback(Options& options, const std::string& value);

// What the options ask of a run-time module: --chars, or --font's range,
// or else the default characters; the points merged, the digits' order.
ModuleRequest moduleRequest(const Options& options);

// Whether the order names each digit from 0 to its size minus 1 once.
bool isDigitPermutation(const std::vector<std::size_t>& order);
// The order as --digit-order writes it.
std::string digitOrderText(const std::vector<std::size_t>& order);

} // namespace codes
