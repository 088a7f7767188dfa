#pragma once

#include "cli/formats/ModuleFont.h"

#include <string>

namespace codes {

// Writers of the run-time modules: source that turns UTF-8 text into the
// codes of the board's digits on the device, each in its language, with the
// font and the wiring of the run.

// One C99 header, also C++: NAME_encode, NAME_scroll and the type NAME_code.
std::string writeCModule(const ModuleFont& font);
// One Python file for MicroPython and CPython 3: encode and scroll.
std::string writePythonModule(const ModuleFont& font);
// One Rust module of core alone: encode, scroll and the type Code.
std::string writeRustModule(const ModuleFont& font);

} // namespace codes
