// What brindlemax.exe does with an exception nothing catches, in place of
// the C++ library's handler of the same name (linked statically, the
// library's would come with its demangler, about 45 KB of the image): the
// same message on the standard error but for the exception's type name,
// then abort(), as the library's handler ends.
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler()
{
    static bool terminating = false;
    if (terminating) {
        std::fputs("terminate called recursively\n", stderr);
        std::abort();
    }
    terminating = true;
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& exception) {
            std::fprintf(stderr, "terminate called after throwing an exception\n  what():  %s\n", exception.what());
        } catch (...) {
            std::fputs("terminate called after throwing an exception\n", stderr);
        }
    } else {
        std::fputs("terminate called without an active exception\n", stderr);
    }
    std::abort();
}

} // namespace __gnu_cxx
