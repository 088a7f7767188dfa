// The files a command line names, read from the disk or from memory alike:
// the bytes as they are, and why a name that gives none does not.

#include "cli/io/FileSystem.h"

#include "cli/RunProgram.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using codes::FileRead;
using codes::ReadFailure;

struct ReadCase {
    std::string name; // within the folder
    std::string bytes;
    std::optional<ReadFailure> failure;
};

// A folder holding "table.txt" (CR LF, a NUL and a Ctrl+Z kept),
// "large.bin", "empty", a file named outside any ANSI code page, and the
// folder "boards" with "digits.h" in it.
const std::string tableBytes = std::string("1~$06,;\r\n\0\x1A", 11);
// A file of some hundred kilobytes, which the disk gives in more than one
// read; its bytes all differ from their neighbours'.
const std::string largeBytes = [] {
    std::string bytes;
    for (int i = 0; i < 200'003; ++i)
        bytes += static_cast<char>(i % 251);
    return bytes;
}();
const std::vector<std::pair<std::string, std::string>> files = {
    {"table.txt", tableBytes},      {"large.bin", largeBytes},     {"empty", ""},
    {"таблица-😀.txt", "x~$05,;\n"}, {"boards/digits.h", "{0x3F}"},
};

const std::vector<ReadCase> cases = {
    {"table.txt", tableBytes, std::nullopt},
    {"large.bin", largeBytes, std::nullopt},
    {"empty", "", std::nullopt},
    {"таблица-😀.txt", "x~$05,;\n", std::nullopt},
    {"boards/digits.h", "{0x3F}", std::nullopt},
    {"boards", "", ReadFailure::folder},
    {"missing.txt", "", ReadFailure::unreadable},
    {"boards/missing.h", "", ReadFailure::unreadable},
    {"table.txt/inside", "", ReadFailure::unreadable},
};

void expectReads(const codes::FileSystem& system, const std::string& folder)
{
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FileRead read = system.read(folder + c.name);
        EXPECT_EQ(read.failure, c.failure);
        EXPECT_EQ(read.bytes, c.bytes);
    }
}

TEST(FileSystem, TheDiskGivesEachFileOrWhyNot)
{
    testing_support::TemporaryFolder folder;
    std::filesystem::create_directory(testing_support::pathOf(folder.path() + "/boards"));
    for (const auto& [name, bytes] : files)
        folder.file(name, bytes);
    expectReads(codes::diskFiles(), folder.path() + "/");
}

// The same names in memory read as they do on the disk.
TEST(FileSystem, MemoryGivesWhatTheDiskWould)
{
    codes::MemoryFileSystem memory;
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(memory.add(name, bytes), name);
    expectReads(memory, "");
}

TEST(FileSystem, AFolderInMemoryNeedNotHoldFiles)
{
    codes::MemoryFileSystem memory;
    memory.addFolder("tables");
    memory.add("table", "x");
    memory.add("tablesque", "y");
    EXPECT_EQ(memory.read("tables").failure, ReadFailure::folder);
    EXPECT_EQ(memory.read("tables/x").failure, ReadFailure::unreadable);
    EXPECT_EQ(memory.read("table").bytes, "x");
    EXPECT_EQ(memory.read("tablesque").bytes, "y");
    // A file given new bytes keeps only those.
    memory.add("table", "z");
    EXPECT_EQ(memory.read("table").bytes, "z");
}

} // namespace
