/*
 * Moves bytes straight between the caller's memory and descriptors 0 and 1, with no buffer in
 * between. Thin per-system wrappers make one call each; the classes above them retry interrupted
 * calls, finish partial writes and turn failures into StreamError.
 */
#include "cli/io/StandardStreams.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace codes {

namespace {

#ifdef _WIN32
bool outputIsTerminal()
{
    return _isatty(1) != 0;
}
long readSome(char* buffer, std::size_t size)
{
    // _read takes an unsigned count but returns an int, so the cap of 2^30 keeps the result in
    // range; a short read is allowed.
    return _read(0, buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
long writeSome(const char* bytes, std::size_t size)
{
    return _write(1, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
#else
bool outputIsTerminal()
{
    return ::isatty(1) != 0;
}
long readSome(char* buffer, std::size_t size)
{
    return static_cast<long>(::read(0, buffer, size));
}
long writeSome(const char* bytes, std::size_t size)
{
    return static_cast<long>(::write(1, bytes, size));
}
#endif

} // namespace

std::size_t StandardInput::read(char* buffer, std::size_t size)
{
    for (;;) {
        const long n = readSome(buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        // A signal that interrupted the call before any byte arrived is no failure, so the loop
        // reads again.
        if (errno != EINTR)
            throw StreamError(std::string("cannot read standard input: ") + std::strerror(errno));
    }
}

StandardOutput::StandardOutput()
{
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

bool StandardOutput::isTerminal() const
{
    return outputIsTerminal();
}

void StandardOutput::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const long n = writeSome(bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw StreamError(std::string("cannot write standard output: ")
                              + (n < 0 ? std::strerror(errno) : "nothing was written"));
        // A pipe may take just part: when 4 of 10 bytes are written, the other 6 go round again.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace codes
