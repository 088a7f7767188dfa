#include "cli/io/FileSystem.h"

#include "cli/io/PlatformConsole.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace codes {

FileRead DiskFileSystem::read(const std::string& name) const
{
    const std::filesystem::path path = pathOfArgument(name);
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return {{}, ReadFailure::folder};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {{}, ReadFailure::unreadable};
    // In blocks, not through operator<< of the stream's buffer: under
    // emscripten that takes a call through JavaScript for each byte, most
    // of a second for a megabyte.
    std::string content;
    std::string block(64 * 1024, '\0');
    while (file.read(block.data(), static_cast<std::streamsize>(block.size())) || file.gcount() > 0)
        content.append(block.data(), static_cast<std::size_t>(file.gcount()));
    if (file.bad())
        return {{}, ReadFailure::unreadable};
    return {std::move(content), std::nullopt};
}

const FileSystem& diskFiles()
{
    static const DiskFileSystem disk;
    return disk;
}

std::string MemoryFileSystem::add(const std::string& name, std::string bytes)
{
    files_[name] = std::move(bytes);
    return name;
}

void MemoryFileSystem::addFolder(const std::string& name)
{
    folders_.insert(name);
}

FileRead MemoryFileSystem::read(const std::string& name) const
{
    // The first file at or after name + "/" is inside the folder if any is.
    const auto inside = files_.lower_bound(name + "/");
    if (folders_.contains(name) || (inside != files_.end() && inside->first.starts_with(name + "/")))
        return {{}, ReadFailure::folder};
    const auto file = files_.find(name);
    if (file == files_.end())
        return {{}, ReadFailure::unreadable};
    return {file->second, std::nullopt};
}

} // namespace codes
