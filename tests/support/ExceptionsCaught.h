#pragma once

namespace testing_support {

// The page's build catches no C++ exceptions: a throw there ends the test
// program, so the cases that throw are left to the other builds.
#ifdef __EMSCRIPTEN__
constexpr bool exceptionsCaught = false;
#else
constexpr bool exceptionsCaught = true;
#endif

constexpr const char* noExceptionsCaught = "the page's build catches no C++ exceptions";

} // namespace testing_support
