// brindlemax-codes as users run it: a whole process fed through a pipe,
// its output drained from a pipe, beside the plain C loop
// (codes_plain_loop.c) built with it, on the same bytes in the same run.
// Prints each one's throughput, the ratio, and the peak resident memory of
// both children, the latter on 1 GB of generated input. The peak comes from
// GNU time (/usr/bin/time -f %M), which starts each child from its own small
// process: a child started straight from this one would carry this
// process's own peak in its figure.
//
// Beside them, in the same rounds: brindlemax-codes --segments 14 (its
// figure as a share of the 7-segment one, and of the plain loop given the
// 14-segment codes, which writes the same bytes), a --baseline build of
// brindlemax-codes when one is given, and all of them from a file to a file.
//
//   codes_process_bench [--size MB] [--memory-size MB] [--rounds N] [--baseline PROGRAM]

#include "cli/table/CodeTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Text as a firmware build pipes it: lines of digits, letters and blanks,
// every character with a code in the built-in table (so that both programs
// write the same bytes), repeated from one random mebibyte.
std::string patternBlock()
{
    const std::string pool = "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz";
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::string block(1 << 20, ' ');
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = i % 64 == 63 ? '\n' : pool[pick(random)];
    return block;
}

struct Run {
    double seconds = 0;
    long peakKiB = 0;
    double cpuSeconds = 0; // user and system time of the child
    std::size_t outputBytes = 0;
    int status = -1;
    std::string output; // kept only when asked for
};

std::string folder;

// Starts the arguments as a process with the file actions, which it then
// destroys; stops this one when that fails.
pid_t spawn(const std::vector<std::string>& arguments, posix_spawn_file_actions_t& actions)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Runs argv with inputBytes of the pattern on standard input.
Run runProcess(const std::vector<std::string>& command, const std::string& pattern, std::size_t inputBytes,
               bool keepOutput)
{
    const std::string peakFile = folder + "/peak";
    std::vector<std::string> arguments{"/usr/bin/time", "-f", "%M %U %S", "-o", peakFile};
    arguments.insert(arguments.end(), command.begin(), command.end());
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);

    Run run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawn(arguments, actions);
    close(in[0]);
    close(out[1]);
    std::thread feeder([&] {
        std::size_t left = inputBytes;
        while (left > 0) {
            const std::size_t n = std::min(left, pattern.size());
            std::size_t done = 0;
            while (done < n) {
                const ssize_t w = write(in[1], pattern.data() + done, n - done);
                if (w <= 0)
                    goto closed;
                done += static_cast<std::size_t>(w);
            }
            left -= n;
        }
    closed:
        close(in[1]);
    });
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t n = read(out[0], buffer.data(), buffer.size());
        if (n <= 0)
            break;
        run.outputBytes += static_cast<std::size_t>(n);
        if (keepOutput)
            run.output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    close(out[0]);
    feeder.join();
    int status = 0;
    waitpid(pid, &status, 0);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (std::FILE* peak = std::fopen(peakFile.c_str(), "r")) {
        double user = 0, system = 0;
        if (std::fscanf(peak, "%ld %lf %lf", &run.peakKiB, &user, &system) != 3)
            run.peakKiB = -1;
        run.cpuSeconds = user + system;
        std::fclose(peak);
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The plain loop's table for a segment count: the built-in table's code texts
// ("$XX,", or "$XXXX," for 14 segments), every other byte standing for itself.
std::string writeTable(const std::string& folder, int segments)
{
    const codes::CodeTable table = codes::builtInTable(*codes::segmentLayout(segments), false);
    const auto rowOf = table.rowOfByte();
    const std::size_t entrySize = segments == 7 ? 5 : 8;
    std::vector<unsigned char> entries(256 * entrySize);
    for (int byte = 0; byte < 256; ++byte) {
        unsigned char* entry = entries.data() + static_cast<std::size_t>(byte) * entrySize;
        const std::int32_t row = rowOf[static_cast<std::size_t>(byte)];
        if (row >= 0 && table.codes[static_cast<std::size_t>(row)]) {
            const std::string& text = table.rows[static_cast<std::size_t>(row)].code;
            entry[0] = static_cast<unsigned char>(text.size());
            std::memcpy(entry + 1, text.data(), text.size());
        } else {
            entry[0] = 1;
            entry[1] = static_cast<unsigned char>(byte);
        }
    }
    const std::string path = folder + "/plain-loop-table-" + std::to_string(segments);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(entries.data(), 1, entries.size(), file);
    std::fclose(file);
    return path;
}

struct FileRun {
    double seconds = 0;
    std::size_t outputBytes = 0;
};

// Runs argv from the file input to a new file output. Each run starts from
// the same state: the last run's output is gone and its dirty pages are on
// disk, so no run pays for truncating another's file or for the write-back
// that another's megabytes started.
FileRun runFileToFile(const std::vector<std::string>& command, const std::string& input, const std::string& output)
{
    std::remove(output.c_str());
    sync();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawn(command, actions);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed from a file\n", command[0].c_str());
        std::exit(1);
    }
    FileRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    struct stat written {};
    if (stat(output.c_str(), &written) == 0)
        run.outputBytes = static_cast<std::size_t>(written.st_size);
    return run;
}

// The faster of two runs of the same command.
FileRun faster(const FileRun& a, const FileRun& b)
{
    return a.seconds <= b.seconds ? a : b;
}

double megabytesPerSecond(std::size_t bytes, double seconds)
{
    return static_cast<double>(bytes) / 1e6 / seconds;
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t sizeMB = 256, memoryMB = 1024;
    int rounds = 3;
    std::string baseline;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--baseline")
            baseline = argv[i + 1];
        else if (option == "--size")
            sizeMB = std::strtoul(argv[i + 1], nullptr, 10);
        else if (option == "--memory-size")
            memoryMB = std::strtoul(argv[i + 1], nullptr, 10);
        else if (option == "--rounds")
            rounds = std::atoi(argv[i + 1]);
    }
    char folderPattern[] = "/tmp/codes-benchXXXXXX";
    folder = mkdtemp(folderPattern);
    const std::string table = writeTable(folder, 7), table14 = writeTable(folder, 14);
    const std::string pattern = patternBlock();
    const std::vector<std::string> ours{BRINDLEMAX_CODES};
    const std::vector<std::string> plain{CODES_PLAIN_LOOP, table};
    const std::vector<std::string> ours14{BRINDLEMAX_CODES, "--segments", "14"};
    const std::vector<std::string> plain14{CODES_PLAIN_LOOP, table14};
    const std::vector<std::string> before{baseline};

    // The same bytes out of both, or the comparison means nothing.
    const Run ourSample = runProcess(ours, pattern, 4 << 20, true);
    const Run plainSample = runProcess(plain, pattern, 4 << 20, true);
    if (ourSample.status != 0 || plainSample.status != 0 || ourSample.output != plainSample.output) {
        std::fprintf(stderr, "the two programs write different bytes for the same input\n");
        return 1;
    }
    const Run ourSample14 = runProcess(ours14, pattern, 4 << 20, true);
    const Run plainSample14 = runProcess(plain14, pattern, 4 << 20, true);
    if (ourSample14.status != 0 || plainSample14.status != 0 || ourSample14.output != plainSample14.output) {
        std::fprintf(stderr, "the two programs write different bytes for the same input at 14 segments\n");
        return 1;
    }

    const std::size_t inputBytes = sizeMB << 20;
    double bestOurs = 1e30, bestPlain = 1e30, cpuOurs = 1e30, cpuPlain = 1e30, best14 = 1e30, bestPlain14 = 1e30,
           bestBefore = 1e30;
    for (int round = 0; round < rounds; ++round) {
        const Run o = runProcess(ours, pattern, inputBytes, false);
        const Run p = runProcess(plain, pattern, inputBytes, false);
        const Run f = runProcess(ours14, pattern, inputBytes, false);
        const Run p14 = runProcess(plain14, pattern, inputBytes, false);
        if (o.status != 0 || p.status != 0 || f.status != 0 || p14.status != 0 || o.outputBytes != p.outputBytes
            || f.outputBytes != p14.outputBytes) {
            std::fprintf(stderr, "a run failed or wrote another length\n");
            return 1;
        }
        if (!baseline.empty()) {
            const Run b = runProcess(before, pattern, inputBytes, false);
            if (b.status != 0 || b.outputBytes != o.outputBytes) {
                std::fprintf(stderr, "the baseline failed or wrote another length\n");
                return 1;
            }
            bestBefore = std::min(bestBefore, b.seconds);
        }
        bestOurs = std::min(bestOurs, o.seconds);
        bestPlain = std::min(bestPlain, p.seconds);
        best14 = std::min(best14, f.seconds);
        bestPlain14 = std::min(bestPlain14, p14.seconds);
        cpuOurs = std::min(cpuOurs, o.cpuSeconds);
        cpuPlain = std::min(cpuPlain, p.cpuSeconds);
    }
    std::printf("input: %zu MB of text through pipes, best of %d rounds\n", sizeMB, rounds);
    std::printf("brindlemax-codes       %8.1f MB/s\n", megabytesPerSecond(inputBytes, bestOurs));
    std::printf("plain C loop           %8.1f MB/s\n", megabytesPerSecond(inputBytes, bestPlain));
    std::printf("ratio (ours / plain)   %8.2f\n", bestPlain / bestOurs);
    std::printf("--segments 14          %8.1f MB/s, %.2f of the 7-segment figure\n",
                megabytesPerSecond(inputBytes, best14), bestOurs / best14);
    std::printf("plain C loop, 14       %8.1f MB/s, --segments 14 %.2f of it\n",
                megabytesPerSecond(inputBytes, bestPlain14), bestPlain14 / best14);
    if (!baseline.empty())
        std::printf("baseline               %8.1f MB/s, ours %.2f of it\n", megabytesPerSecond(inputBytes, bestBefore),
                    bestBefore / bestOurs);
    // On a machine shared with other work the wall clock wanders; the
    // children's own processor time is the steadier second figure.
    std::printf("per second of the child's processor time (user + system): brindlemax-codes %.1f MB/s, plain C loop "
                "%.1f MB/s, ratio %.2f\n",
                megabytesPerSecond(inputBytes, cpuOurs), megabytesPerSecond(inputBytes, cpuPlain), cpuPlain / cpuOurs);

    // From a file to a file: no feeding thread, no pipe.
    const std::string inputFile = folder + "/input", outputFile = folder + "/output";
    if (std::FILE* file = std::fopen(inputFile.c_str(), "wb")) {
        for (std::size_t left = inputBytes; left > 0;) {
            const std::size_t n = std::min(left, pattern.size());
            std::fwrite(pattern.data(), 1, n, file);
            left -= n;
        }
        std::fclose(file);
    }
    FileRun fileOurs{1e30}, filePlain{1e30}, file14{1e30}, filePlain14{1e30};
    for (int round = 0; round < rounds; ++round) {
        fileOurs = faster(fileOurs, runFileToFile(ours, inputFile, outputFile));
        filePlain = faster(filePlain, runFileToFile(plain, inputFile, outputFile));
        file14 = faster(file14, runFileToFile(ours14, inputFile, outputFile));
        filePlain14 = faster(filePlain14, runFileToFile(plain14, inputFile, outputFile));
    }
    std::remove(inputFile.c_str());
    std::remove(outputFile.c_str());
    std::printf("file to file: brindlemax-codes %.1f MB/s, plain C loop %.1f MB/s (ratio %.2f), --segments 14 %.1f "
                "MB/s (%.2f of 7)\n",
                megabytesPerSecond(inputBytes, fileOurs.seconds), megabytesPerSecond(inputBytes, filePlain.seconds),
                filePlain.seconds / fileOurs.seconds, megabytesPerSecond(inputBytes, file14.seconds),
                fileOurs.seconds / file14.seconds);
    // A 14-segment code is written as "$0406," where a 7-segment one is
    // "$06,", and writing a file costs the kernel time per byte: the plain
    // loop writing the same bytes is the fair yardstick for 14 segments.
    std::printf("file to file, 14 segments: plain C loop %.1f MB/s, --segments 14 %.2f of it (7 segments: %.2f of "
                "its loop)\n",
                megabytesPerSecond(inputBytes, filePlain14.seconds), filePlain14.seconds / file14.seconds,
                filePlain.seconds / fileOurs.seconds);

    const std::size_t memoryBytes = memoryMB << 20;
    const Run o = runProcess(ours, pattern, memoryBytes, false);
    const Run p = runProcess(plain, pattern, memoryBytes, false);
    const Run f = runProcess(ours14, pattern, memoryBytes, false);
    std::printf("peak resident memory on %zu MB of input: brindlemax-codes %ld KiB (%.1f MB/s), --segments 14 %ld KiB, "
                "plain C loop %ld KiB (%.1f MB/s)\n",
                memoryMB, o.peakKiB, megabytesPerSecond(memoryBytes, o.seconds), f.peakKiB, p.peakKiB,
                megabytesPerSecond(memoryBytes, p.seconds));
    std::system(("rm -rf '" + folder + "'").c_str());
    return o.status == 0 && p.status == 0 && f.status == 0 ? 0 : 1;
}
