/*
 * Hides how Windows differs in standard streams, arguments and paths. There arguments are turned
 * from UTF-16 into UTF-8, which pathOfArgument() relies on; elsewhere their bytes pass unchanged.
 */
#include "cli/PlatformConsole.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#endif

namespace codes {

#ifdef _WIN32

void useBinaryStandardStreams()
{
    // Text mode would write "\n" as "\r\n" and end input at Ctrl+Z, so this must run before any
    // input or output.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

namespace {

std::string utf8FromUtf16(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The size counts the NUL: 1 is an empty text, 0 a failure.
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
    // One call frees the whole array, strings included, so they are converted first.
    LocalFree(wide);
    return arguments;
}

std::filesystem::path pathOfArgument(const std::string& name)
{
    // The u8string makes the path read the bytes as UTF-8, not in the system's code page.
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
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

#endif

} // namespace codes
