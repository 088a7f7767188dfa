// brindlemax.exe reads its character tables from its own resources
// (app/brindlemax.rc), not from the copy compiled into brindlemax_tables for
// the other programs and the tests. This object is linked into the program
// itself, so the linker takes resourceText from here and leaves the
// archive's member, and with it that copy, out.
#include "convert/Resources.h"

#include "ui/win32/Text.h"
#include "ui/win32/Windows.h"

#include <algorithm>

namespace resources {

// A table the program cannot find ends it, named in a message box, as any
// resource of its own does: without it nothing would convert.
std::string resourceText(std::string_view name)
{
    const std::wstring wideName = ui::win32::fromUtf8(name);
    HRSRC found = FindResourceW(nullptr, wideName.c_str(), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const auto* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (!bytes)
        ui::win32::fail(L"The text resource \"" + wideName + L"\" could not be loaded.");
    const char* end = bytes + SizeofResource(nullptr, found);
    return std::string(bytes, std::find(bytes, end, '\0'));
}

} // namespace resources
