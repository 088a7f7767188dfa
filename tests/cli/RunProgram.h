/*
 * Runs a program to its end on Windows or a POSIX system and hands back its exit status with all
 * it wrote. runProgram puts the input into a file in a fresh TemporaryFolder, starts the program
 * with its three standard streams tied to files there, waits, and reads the two output files back.
 * The folder goes when runProgram returns, so the results are copied into ProgramRun before that.
 * Paths travel as UTF-8 strings and become system paths only where a file or process is opened.
 * Failures to set up or start are reported as test failures, not thrown.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace testing_support {

// A status of -1 with both texts empty is what a program that could not be started leaves.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A file name in UTF-8 as a path, whatever the system's narrow encoding.
inline std::filesystem::path pathOf(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// A folder of its own under the system's temporary folder, removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
#ifdef _WIN32
        std::random_device seed;
        std::mt19937 random(seed());
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const std::filesystem::path candidate = base / ("codes" + std::to_string(random()));
            std::error_code error;
            // create_directory gives false for a name already taken, so an existing folder is
            // never adopted and the next random name is tried.
            if (std::filesystem::create_directory(candidate, error)) {
                const std::u8string name = candidate.u8string();
                path_.assign(name.begin(), name.end());
            }
        }
        if (path_.empty())
            ADD_FAILURE() << "cannot make a temporary folder";
#else
        std::string pattern = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + std::string("/codesXXXXXX");
        // mkdtemp writes the name it chose over the X characters, so pattern must be a writable
        // string and holds the real path afterwards.
        if (!mkdtemp(pattern.data()))
            ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
#endif
    }
    ~TemporaryFolder()
    {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(pathOf(path_), ignored);
    }
    std::string file(const std::string& name, const std::string& content) const
    {
        const std::string path = path_ + "/" + name;
        // The stream is a temporary, closed at the end of this statement, so the content is
        // written out before the path is returned. Binary mode keeps line breaks as given.
        std::ofstream(pathOf(path), std::ios::binary) << content;
        return path;
    }
    const std::string& path() const
    {
        return path_;
    }

private:
    std::string path_;
};

inline std::string readWhole(const std::string& path)
{
    std::ifstream file(pathOf(path), std::ios::binary);
    std::ostringstream content;
    // A missing or empty file inserts nothing, so the result is then an empty string.
    content << file.rdbuf();
    return content.str();
}

#ifdef _WIN32

inline std::wstring utf16FromUtf8(const std::string& text)
{
    // MultiByteToWideChar treats a length of zero as an error, so empty text is answered here.
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
    return result;
}

// One argument quoted so that the C runtime's parsing of a command line
// gives it back unchanged: backslashes count only before a quote.
inline std::wstring quotedArgument(const std::wstring& argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled and one more escapes the quote: a\"b has one, so
        // three are written before the quote. Before another character they stay as they are.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

inline HANDLE inheritableFile(const std::string& path, bool write)
{
    // The TRUE makes the handle inheritable; without it the child could not use it as a standard
    // stream.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(utf16FromUtf8(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

#endif

// Runs program with arguments and the given standard input; waits for it.
// Standard input, output and error are files, so what the program reads and
// writes is seen byte for byte.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& input = {})
{
    TemporaryFolder folder;
    const std::string in = folder.file("in", input);
    const std::string out = folder.path() + "/out";
    const std::string err = folder.path() + "/err";
    ProgramRun run;

#ifdef _WIN32
    // The program comes first because the child takes the first item as its own name, argv[0].
    std::wstring commandLine = quotedArgument(utf16FromUtf8(program));
    for (const std::string& argument : arguments)
        commandLine += L" " + quotedArgument(utf16FromUtf8(argument));
    const HANDLE files[3] = {inheritableFile(in, false), inheritableFile(out, true), inheritableFile(err, true)};
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = files[0];
    startup.hStdOutput = files[1];
    startup.hStdError = files[2];
    PROCESS_INFORMATION process{};
    // Under Wine one start has failed with ERROR_INTERNAL_ERROR while the
    // starts of the same program just before and after it succeeded: such a
    // start is tried again, a few times, before the test fails.
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (CreateProcessW(utf16FromUtf8(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                           nullptr, &startup, &process)) {
            error = ERROR_SUCCESS;
            break;
        }
        error = GetLastError();
        if (error != ERROR_INTERNAL_ERROR)
            break;
        Sleep(100);
    }
    // The child holds its own copies. Handles left open here would keep the folder from being
    // removed.
    for (const HANDLE file : files)
        CloseHandle(file);
    if (error != ERROR_SUCCESS) {
        ADD_FAILURE() << "cannot start " << program << " (error " << error << ")";
        return run;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    run.status = static_cast<int>(status);
#else
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // These pointers borrow from program and arguments, which outlive the call; the list must end
    // in a null pointer.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        ADD_FAILURE() << "cannot start " << program;
        posix_spawn_file_actions_destroy(&actions);
        return run;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    // Exit code 3 gives 3; a program ended by a signal has no exit code and gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    run.out = readWhole(out);
    run.err = readWhole(err);
    return run;
}

} // namespace testing_support
