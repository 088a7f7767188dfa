// brindlemax-codes as a process between pipes: lines come out as they are
// read, and failed reads and writes end it with a message.

#include "RunProgram.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing_support::ProgramRun;
using testing_support::TemporaryFolder;

namespace {

// Starts the program with the given descriptors as its standard streams.
pid_t startCodes(const std::vector<std::string>& arguments, int in, int out, int err)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    std::vector<char*> argv{const_cast<char*>(BRINDLEMAX_CODES)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, BRINDLEMAX_CODES, &actions, nullptr, argv.data(), environ) != 0)
        ADD_FAILURE() << "cannot start brindlemax-codes";
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int exitStatus(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What arrives on fd within the time, until it holds at least size bytes.
std::string readFor(int fd, std::size_t size, int milliseconds)
{
    std::string text;
    pollfd wanted{fd, POLLIN, 0};
    while (text.size() < size && poll(&wanted, 1, milliseconds) > 0) {
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

} // namespace

// A line written into a FIFO comes out while the writer still holds it open.
TEST(Pipes, LinesComeOutBeforeTheInputEnds)
{
    struct Line {
        std::string in;
        std::string out; // what must come out before more input
    };
    struct Session {
        std::vector<std::string> arguments;
        std::vector<Line> lines;
        std::string atEnd;
    };
    // clang-format off
    const std::vector<Session> sessions = {
        // The line break waits: it may be the last, which is not converted.
        {{"--merge-dots"}, {{"12\n", "$06,$5B,"}, {"3.4\n", "\n$CF,$66,"}}, "\n"},
        // A frame goes out whole when its line ends.
        {{"--frames", "--digits", "2", "--format", "hex"}, {{"1\r\n", "06 00"}, {"\n", "\n00 00"}}, "\n"},
    };
    // clang-format on
    for (const Session& session : sessions) {
        SCOPED_TRACE(session.arguments[0]);
        TemporaryFolder folder;
        const std::string fifo = folder.path() + "/in";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        int out[2];
        ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
        const int err = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Opened without waiting for a writer, then made blocking for the
        // child.
        const int readEnd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const int writeEnd = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        fcntl(readEnd, F_SETFL, 0);
        const pid_t pid = startCodes(session.arguments, readEnd, out[1], err);
        close(readEnd);
        close(out[1]);
        close(err);

        for (const Line& line : session.lines) {
            ASSERT_EQ(write(writeEnd, line.in.data(), line.in.size()), static_cast<ssize_t>(line.in.size()));
            EXPECT_EQ(readFor(out[0], line.out.size(), 10000), line.out);
        }
        close(writeEnd);
        EXPECT_EQ(readFor(out[0], session.atEnd.size() + 1, 10000), session.atEnd);
        EXPECT_EQ(exitStatus(pid), 0);
        close(out[0]);
        unlink(fifo.c_str());
    }
}

// Binary output is not for a terminal.
TEST(Pipes, BinaryFormatsRefuseATerminal)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--format", "map-seg7"}, "--format map-seg7 writes binary bytes: send standard output to a file"},
        {{"--format", "rom", "--font"}, "--format rom writes binary bytes: send standard output to a file"},
        {{"--format", "rom", "12"}, "--format rom writes binary bytes: send standard output to a file"},
        {{"--format", "rom-decimal"}, "--format rom-decimal writes binary bytes: send standard output to a file"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments[1]);
        const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(master, 0);
        ASSERT_EQ(grantpt(master), 0);
        ASSERT_EQ(unlockpt(master), 0);
        const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(terminal, 0);
        int err[2];
        ASSERT_EQ(pipe2(err, O_CLOEXEC), 0);
        const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
        const pid_t pid = startCodes(arguments, in, terminal, err[1]);
        close(in);
        close(err[1]);
        EXPECT_EQ(exitStatus(pid), 2);
        EXPECT_EQ(readFor(err[0], 200, 10000), "brindlemax-codes: " + message + "\n");
        close(err[0]);
        close(terminal);
        close(master);
    }
}

// A reader that goes away, or an input that cannot be read, ends the
// program with a message and status 3.
TEST(Pipes, FailedReadsAndWritesEndWithAMessage)
{
    TemporaryFolder folder;
    const std::string input = folder.file("in", std::string(1 << 20, '8'));
    const std::string errors = folder.path() + "/err";
    {
        int out[2];
        ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
        close(out[0]);
        const int in = open(input.c_str(), O_RDONLY | O_CLOEXEC);
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const pid_t pid = startCodes({}, in, out[1], err);
        close(in);
        close(out[1]);
        close(err);
        EXPECT_EQ(exitStatus(pid), 3);
        EXPECT_EQ(testing_support::readWhole(errors), "brindlemax-codes: cannot write standard output: Broken pipe\n");
    }
    {
        const int folderAsInput = open(folder.path().c_str(), O_RDONLY | O_CLOEXEC);
        const ProgramRun run = [&] {
            const std::string outPath = folder.path() + "/out";
            const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            const pid_t pid = startCodes({}, folderAsInput, out, err);
            close(out);
            close(err);
            ProgramRun r;
            r.status = exitStatus(pid);
            r.out = testing_support::readWhole(outPath);
            r.err = testing_support::readWhole(errors);
            return r;
        }();
        close(folderAsInput);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "brindlemax-codes: cannot read standard input: Is a directory\n");
    }
}
