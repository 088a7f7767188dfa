#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace codes {

// Why a file could not be read.
enum class ReadFailure {
    unreadable, // missing, not allowed, or a read failed
    folder,     // the name is a folder's
};

// A whole file's bytes, or why there are none.
struct FileRead {
    std::string bytes;
    std::optional<ReadFailure> failure;
};

// Where the files a command line names (--table, --wiring-from) are read
// from: the disk, or memory, so that a test runs the conversion in its own
// process with files of its own.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The file the name stands for, the name in UTF-8 as the command line
    // gives it.
    virtual FileRead read(const std::string& name) const = 0;
};

// The files of the system the program runs on; in the browser, emscripten's
// file system, into which the page writes the files it names.
class DiskFileSystem : public FileSystem {
public:
    FileRead read(const std::string& name) const override;
};

// The one the program reads with.
const FileSystem& diskFiles();

// Files held by name. A name is a folder's when it was added as one or when
// an added file's name starts with it and "/".
class MemoryFileSystem : public FileSystem {
public:
    // Adds the file, or gives it new bytes; the name, for a command line.
    std::string add(const std::string& name, std::string bytes);
    void addFolder(const std::string& name);
    FileRead read(const std::string& name) const override;

private:
    std::map<std::string, std::string> files_;
    std::set<std::string> folders_;
};

} // namespace codes
