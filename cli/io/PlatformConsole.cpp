/*
 * Hides behind one set of functions how Windows and other systems handle standard streams,
 * arguments, file names and the terminal. One of the two halves is compiled, and both fall back on
 * the same reading of COLUMNS when the terminal's width can't be had.
 */
#include "cli/io/PlatformConsole.h"

#include <cstdlib>
#include <string_view>

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace codes {

namespace {

std::size_t columnsOfEnvironment()
{
    const char* columns = std::getenv("COLUMNS");
    const long value = columns ? std::strtol(columns, nullptr, 10) : 0;
    // strtol gives 0 for text that doesn't start with a number, so unset, empty, "abc", negative
    // and oversized values all end up as 80.
    return value > 0 && value < 10000 ? static_cast<std::size_t>(value) : 80;
}

} // namespace

#ifdef _WIN32

void useBinaryStandardStreams()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

namespace {

std::string utf8FromUtf16(const wchar_t* text)
{
    // Length -1 makes the call count the terminating NUL too, so "ab" gives 3 and an empty string
    // 1; 0 means failure.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back(); // the terminating NUL
    return result;
}

} // namespace

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(utf8FromUtf16(wide[i]));
    // This one call frees the array with its strings, so it must come after they are converted.
    LocalFree(wide);
    return arguments;
}

std::filesystem::path pathOfArgument(const std::string& name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::size_t terminalColumns()
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    // The visible window counts, not the scroll buffer; Right is inclusive, so 0 to 119 makes 120
    // columns.
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info))
        return static_cast<std::size_t>(info.srWindow.Right - info.srWindow.Left + 1);
    return columnsOfEnvironment();
}

bool utf8Terminal()
{
    return SetConsoleOutputCP(CP_UTF8) != 0 || !_isatty(1);
}

#else

void useBinaryStandardStreams() {}

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::filesystem::path pathOfArgument(const std::string& name)
{
    return name;
}

std::size_t terminalColumns()
{
    winsize size{};
    if (::isatty(1) && ::ioctl(1, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return columnsOfEnvironment();
}

bool utf8Terminal()
{
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides alone: LC_ALL=C gives false even when LANG is
        // en_US.UTF-8.
        if (value && *value) {
            std::string text(value);
            for (char& c : text)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            return text.find("utf-8") != std::string::npos || text.find("utf8") != std::string::npos;
        }
    }
    return false;
}

#endif

} // namespace codes
