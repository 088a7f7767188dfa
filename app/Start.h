#pragma once

#include "ui/Toolkit.h"

#include <functional>

// The start of the program on any toolkit, after the main has set the
// toolkit up: the information box when the command line asks for it (see
// CommandLine.h), otherwise the window. runLoop runs the main's event loop
// until the program is to end; quit makes it return. Returns the exit status.
int startProgram(ui::Toolkit& toolkit, int argc, const char* const* argv, const std::function<void()>& runLoop,
                 const std::function<void()>& quit);
